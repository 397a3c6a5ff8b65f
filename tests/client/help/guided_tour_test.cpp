/*
 * Drives the whole application through its guided tour: when it starts by itself, what each step
 * frames, how it shares the window with popups and how it is started again from the help. The
 * tests press the captions that a player sees and compare the overlay's frame with the positions
 * of the table's live widgets.
 */
#include "client/help/guided_tour.h"

#include <fmt/format.h>

#include "client/table/single_player_screen.h"
#include "tests/support/app/app_test.h"

namespace varnok::test {
namespace {

class GuidedTourTest : public AppTest {
protected:
    GameScreen& table() { return app->features.game_app()->root; }
    bool is_touring() { return !user->all<TourOverlay>(app->window.root()).empty(); }
    TourOverlay& overlay() { return *user->all<TourOverlay>(app->window.root()).at(0); }

    // The half second lets the click take effect and keeps the next one from being dropped as a
    // double tap.
    void click_and_wait(std::string_view caption) {
        user->click(caption);
        time.run_for(0.5);
    }

    /// What the steps must frame, as the table is now.
    std::vector<ui::Rect> targets() {
        const GameScreen& t = table();
        const ui::Rect calling_row =
            t.calling_buttons.front()->window_rect().united(t.calling_buttons.back()->window_rect());
        return {
            t.language_button->window_rect(), t.new_button->window_rect(),     t.load_button->window_rect(),
            t.save_button->window_rect(),     t.history_button->window_rect(), t.called_box->window_rect(),
            t.trump_box->window_rect(),       t.score_box->window_rect(),      calling_row.grown(6),
            t.reselect_button->window_rect(), t.assign_button->window_rect(),  t.play_button->window_rect(),
            t.auto_play_button->window_rect()};
    }
};

TEST_F(GuidedTourTest, OnlyTheFirstStartFramesEveryControlAtAnyWindowSize) {
    launch();
    ASSERT_TRUE(time.run_until([this] { return app->features.game_app() != nullptr; }));
    // The tour is due one second after the table appears: absent at 0.99 seconds, there at 1.01.
    time.run_for(0.99);
    EXPECT_FALSE(is_touring());
    time.run_for(0.02);

    for (std::size_t step = 0; step < 13; ++step) {
        for (const ui::Size size : {ui::Size{1920, 1080}, ui::Size{800, 600}}) {
            SCOPED_TRACE(fmt::format("step {} at width {}", step + 1, size.width));
            user->resize(size);
            // The frame must follow the resize at once and still fit 0.2 seconds later, so the
            // targets are read afresh for each check.
            EXPECT_THAT(overlay().target_rect(), IsRect(targets()[step]));
            time.run_for(0.2);
            const ui::Rect target = targets()[step];
            EXPECT_THAT(overlay().target_rect(), IsRect(target));
            const ui::Rect panel = overlay().panel_rect();
            // With y growing upwards, the first eight steps have their panel below the target and
            // the rest above it, with 22 between the facing edges.
            EXPECT_NEAR(step < 8 ? target.y - panel.top() : panel.y - target.top(), 22, 0.01);
        }
        click_and_wait(step < 12 ? "Next" : "Done");
    }
    EXPECT_FALSE(is_touring());
    // A resize makes the overlay follow its target, so it must not bring back a tour that has
    // ended.
    user->resize({1000, 700});
    time.run_for(1);
    EXPECT_FALSE(is_touring());

    start();
    time.run_for(5);
    EXPECT_FALSE(is_touring());
}

TEST_F(GuidedTourTest, PopupsLieAboveTheTourAndTheTableBeneath) {
    has_audio_device = false;
    launch();
    await_table();
    time.run_for(1);
    // The tour is due by now, so this click arrives only if the popup lies above the overlay.
    click_and_wait("OK");
    EXPECT_EQ(user->top_popup(), nullptr);

    // The overlay swallows this press; the same press opens the help once the tour is skipped.
    user->click(*table().help_button);
    EXPECT_EQ(user->top_popup(), nullptr);
    click_and_wait("Skip");
    user->click(*table().help_button);
    EXPECT_NE(user->top_popup(), nullptr);
}

TEST_F(GuidedTourTest, HelpStartsItInThePresentLanguageAndANewTourEndsTheEarlierOne) {
    // A returning player gets no tour unasked, so the one below can only come from the help.
    save_returning_player(Language::CHN);
    start();
    user->click(*table().help_button);
    click_and_wait("新手引导");
    EXPECT_EQ(user->top_popup(), nullptr);
    EXPECT_THAT(user->texts(overlay()), testing::ElementsAre("点击切换语言。", "跳过", "下一步"));
    click_and_wait("下一步");
    EXPECT_EQ(overlay().text(), "点击开始新一局游戏。");

    // Started while the second step is shown, the new tour must begin again at the first message.
    app->features.start_tour();
    time.run_for(0.5);
    EXPECT_EQ(overlay().text(), "点击切换语言。");
    click_and_wait("跳过");
    user->resize({1000, 700});
    time.run_for(1);
    EXPECT_FALSE(is_touring());
}

}  // namespace
}  // namespace varnok::test
