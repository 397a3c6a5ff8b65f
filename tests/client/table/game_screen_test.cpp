/*
 * Checks a freshly opened table: where its regions lie, what it takes from notices, account and
 * settings, how often a button's action may run, and how fonts, colours and long names adapt. A
 * table reads `context` while it is built, so starting values are set before `open_table`; later
 * changes reach it through `update_ui` and `update_colors`. Intervals pass in virtual time. Rects
 * are x, y, width and height, with y growing upwards.
 */
#include "client/table/multi_player_screen.h"
#include "tests/client/table/table_test.h"

namespace varnok::test {
namespace {

using testing::ElementsAre;

TEST_F(TableTest, RegionsLieWhereTheyBelong) {
    resize({1000, 800});
    GameScreen& table = open_table();

    EXPECT_EQ(table.children().size(), 7u);
    // The top bar ends at 680 + 120 = 800, the window's upper edge, while the bottom bar fills the
    // lowest 160. The side players' boxes and the bottom cards share y 328 and height 344.
    EXPECT_THAT(table.top_bar->rect(), IsRect({0, 680, 1000, 120}));
    EXPECT_THAT(table.player_trick_box[2]->rect(), IsRect({350, 720, 300, 128}));
    EXPECT_THAT(table.player_box[3]->rect(), IsRect({34.9, 328, 189.1, 344}, 0.1));
    EXPECT_THAT(table.bottom_card_box->rect(), IsRect({334.5, 328, 283.6, 344}, 0.1));
    EXPECT_THAT(table.player_box[1]->rect(), IsRect({728.7, 328, 208, 344}, 0.1));
    EXPECT_THAT(table.player_trick_box[0]->rect(), IsRect({350, 216, 300, 128}));
    EXPECT_THAT(table.calling_layout->rect(), IsRect({200, 200, 600, 48}));
    EXPECT_THAT(table.bottom_bar->rect(), IsRect({0, 0, 1000, 160}));
    EXPECT_NEAR(table.message_bar->y(), 236, 0.01);
    EXPECT_NEAR(table.message_label->width(), 387.2, 0.01);

    // Seat 3 sits on the left and seat 1 on the right, so the comparison turns round: the text
    // lies on the outer side of the picture.
    EXPECT_LT(table.player_info_box[3]->x(), table.player_img[3]->x());
    EXPECT_GT(table.player_info_box[1]->x(), table.player_img[1]->x());
}

TEST_F(TableTest, StartsFromTheSettingsAndTheAccount) {
    // Keeps the order of `translatable_widgets`, so the expected lists fix the order as well as
    // which buttons are enabled. The cast skips labels that are not buttons.
    const auto enabled = [](const GameScreen& table) {
        std::vector<std::string> captions;
        for (const ui::Label* widget : table.translatable_widgets) {
            if (dynamic_cast<const ui::RoundedButton*>(widget) && !widget->disabled()) {
                captions.push_back(widget->text());
            }
        }
        return captions;
    };
    // With both notices set, the version message wins; the award message appears below once the
    // first is empty.
    context.notices = {.app_version_msg = "Offline", .exp_award_msg = "Bonus"};
    EXPECT_THAT(enabled(open_table()), ElementsAre("Help", "New", "Settings", "中文", "Login"));
    EXPECT_EQ(screen->root.message_label->text(), "Offline");

    context.notices.app_version_msg.clear();
    context.account.IS_LOGGED_IN = true;
    // Level 1 goes with belt 2 in the renderer tests, so 99 would ask for belt 100; it is held at
    // belt 10 and "Legend" instead.
    context.account.player_records.current_title_level = 99;
    // The brackets must come out as typed and not be read as markup, hence the check of
    // `shown_text`.
    context.settings.params.nickname = "[b]Ann";
    // Entries 0 and 2 are kept. Entry 1, which carries a path, and entry 3 give way to
    // avatar_22.png and avatar_26.png.
    context.settings.params.avatar_files = {"avatar_3.png", "../images/icon.png", "avatar_5.png", "gone.png"};
    GameScreen& table = open_table();

    EXPECT_THAT(enabled(table), ElementsAre("Help", "New", "Load", "Settings", "中文", "Logout", "Account"));
    EXPECT_EQ(table.message_label->text(), "Bonus");
    EXPECT_EQ(table.player_name_label[0]->shown_text(), "[b]Ann");
    EXPECT_THAT(texts(*table.player_box[0]), ElementsAre("[b]Ann", "Legend"));
    EXPECT_THAT(texts(*table.player_box[3]), ElementsAre("Player 3"));
    EXPECT_EQ(file_of(*table.title_belt), "title_belt_10.png");

    const std::array avatars{"avatar_3.png", "avatar_22.png", "avatar_5.png", "avatar_26.png"};
    for (rules::Seat seat = 0; seat < 4; ++seat) EXPECT_EQ(file_of(*table.player_img[seat]), avatars[seat]);
}

TEST_F(TableTest, EachButtonRunsItsActionOncePerInterval) {
    GameScreen& table = open_table();
    TableActions& actions = table.actions;
    const std::tuple<ui::RoundedButton*, TableActions::Action*, double> buttons[]{
        {table.help_button, &actions.open_help_popup, 2},
        {table.new_button, &actions.start_new_game, 10},
        {table.load_button, &actions.load_game, 10},
        {table.save_button, &actions.save_game_state_local, 2},
        {table.settings_button, &actions.open_settings_popup, 2},
        {table.history_button, &actions.show_trick_history, 5},
        {table.language_button, &actions.change_gui_language, 3},
        {table.login_button, &actions.open_login_popup, 5},
        {table.dashboard_button, &actions.initialize_dashboard, 5},
        {table.reselect_button, &actions.reselect_cards, 0.5},
        {table.assign_button, &actions.confirm_assign, 0.5},
        {table.play_button, &actions.confirm_play, 0.5},
        {table.auto_play_button, &actions.auto_play_toggle, 0.5},
    };
    int runs = 0;
    for (const auto& [button, action, interval] : buttons) {
        SCOPED_TRACE(button->text());
        runs = 0;
        *action = [&runs] { ++runs; };
        // Some of these start disabled, such as Load while logged out.
        button->set_disabled(false);

        // For an interval of 2 the clicks come at 0, 1.9 and 2.1. The dropped second click must
        // not restart the interval, or the third, 0.2 after it, would be dropped too.
        click(*button);
        time.run_for(interval - 0.1);
        click(*button);
        EXPECT_EQ(runs, 1);
        time.run_for(0.2);
        click(*button);
        EXPECT_EQ(runs, 2);
        *action = nullptr;
    }
}

TEST_F(TableTest, FontsFollowTheWindowAndColoursTheTheme) {
    GameScreen& table = open_table();
    resize({1600, 1200});
    table.update_ui();
    context.theme = *find_theme("Evening");
    table.update_colors();

    for (const ui::Label* label : all<ui::Label>()) {
        if (label == table.help_label) continue;
        SCOPED_TRACE(label->text());
        const bool on_button_colour = dynamic_cast<const ui::Recolorable*>(label) != nullptr;
        EXPECT_EQ(label->font_size(), 25);
        EXPECT_EQ(label->color(),
                  on_button_colour ? context.theme.bn_text_color : context.theme.window_text_color);
    }
    EXPECT_EQ(table.play_button->bg_color_value(), context.theme.button_color);
    EXPECT_EQ(table.called_box->spacing(), 6);

    // The deck has given way to the bottom's pile.
    ASSERT_THAT(files_in(*table.bottom_card_box), ElementsAre("cardback.png"));
    // Twice the 41.6 by 64 that a bottom card measures at 800 by 600. The fatal assertion above
    // guards the index.
    EXPECT_THAT(table.bottom_card_box->children()[0]->rect(), IsRect({704, 664, 83.2, 128}));
}

TEST_F(TableTest, SeatLinesWrapAndAreSetAsSmallAsA40CharacterNameNeeds) {
    const std::string long_names[] = {
        "Bartholomew Fitzwilliam Montgomery-Smyth",
        "欧阳巴塞洛缪菲茨威廉蒙哥马利史密斯欧阳巴塞洛缪菲茨威廉蒙哥马利史密斯欧阳巴塞洛缪"};
    for (const std::string& long_name : long_names) {
        // Counts characters, not bytes: the Chinese name takes 120 bytes in UTF-8.
        ASSERT_EQ(utf8_length(long_name), 40u);
        for (const ui::Size window :
             {ui::Size{800, 600}, {1024, 768}, {1280, 720}, {1366, 768}, {1600, 900}, {1920, 1080}}) {
            SCOPED_TRACE(testing::Message() << long_name << " at " << window.width << "x" << window.height);
            resize(window);
            context.settings.params.nickname = long_name;
            GameScreen& table = open_table();
            for (rules::Seat seat = 0; seat < rules::SEAT_COUNT; ++seat) {
                SCOPED_TRACE(testing::Message() << "seat " << seat);
                ui::Label& name = *table.player_name_label[seat];
                // The nickname goes to seat 0, so the long name is put on the other seats' labels
                // here.
                name.set_text(long_name);
                const ui::Label& title = *table.player_title_label[seat];

                EXPECT_EQ(name.shown_text(), long_name);
                // More than 1.5 times the font size in height means that the name takes at least
                // two lines.
                EXPECT_GT(name.text_rect().height, 1.5 * name.shown_font_size());
                const ui::Rect text = name.text_rect();
                const ui::Rect shown = ui::Rect::at(name.to_window(text.pos()), text.size());
                EXPECT_NEAR(shown.y, name.window_rect().y, 0.01);
                // The text stands on the label's lower edge and may rise above the label, but not
                // above the player's box.
                EXPECT_LE(shown.top(), table.player_box[seat]->window_rect().top() + 0.01);
                EXPECT_GE(shown.x, name.window_rect().x - 0.01);
                EXPECT_LE(shown.right(), name.window_rect().right() + 0.01);
                EXPECT_EQ(title.shown_font_size(), title.font_size());

                // A short name must get the full size back, so shrinking may not stick to the
                // label.
                name.set_text("Ann");
                EXPECT_EQ(name.shown_font_size(), name.font_size());
            }
        }
    }
}

TEST_F(TableTest, TheMultiPlayerScreenIsAPlaceholder) {
    // Added without `open_table`, so `texts()` finds nothing but this screen's own label.
    root.add<MultiPlayerScreen>(context, "multi_player");
    EXPECT_THAT(texts(), ElementsAre("Multiplayer UI - loaded"));
}

}  // namespace
}  // namespace varnok::test
