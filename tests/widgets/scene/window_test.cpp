/*
 * Checks the window as a whole: that partial repaints match a full drawing, that an idle scene
 * does no work, that the scene fills the window at various sizes, and that closing, animations and
 * screen changes run their course. Time moves only when a test calls settle() or run_for(), so
 * positions in mid-flight can be checked exactly. The sampler page supplies varied content for the
 * painting and idling tests.
 */
#include <QBackingStore>
#include <QGraphicsView>

#include "tests/support/ui/ui_test.h"
#include "widgets/scene/animation.h"
#include "widgets/scene/button.h"
#include "widgets/scene/screen_manager.h"
#include "widgets/scene/scroll_view.h"

namespace varnok::ui {
namespace {

class WindowTest : public test::UiTest {
protected:
    /// Something of everything, in each of its states.
    void build_sampler() {
        window.set_clear_color({0.1, 0.35, 0.25});
        auto& page = root.add<BoxLayout>(
            {.size_hint = {0.5, 1}, .orientation = VERTICAL, .spacing = 8, .padding = 12});
        page.add<Label>({.text = "[b]Bold[/b] [u]under[/u] [color=ffd700]金色[/color] ♠♥♣♦ ●■",
                         .font_size = 19.4,
                         .markup = true});
        page.add<Label>(
                {.text = "七永远是主牌。Sevens are always trumps, whichever suit has been called, and this "
                         "sentence goes on for much longer than the few lines of its box can hold, so it has "
                         "to be cut short.",
                 .halign = HAlign::CENTER,
                 .text_box = TextBox::SIZE,
                 .shorten = true})
            .set_background({0, 0, 0, 0.3}, 10);
        auto& buttons = page.add<BoxLayout>({.spacing = 8});
        buttons.add<Button>({.text = "Plain"});
        buttons.add<Button>({.text = "Disabled", .disabled = true});
        page.add<TextInput>({.size_hint = {1, 0.5}, .hint_text = "电子邮件"});
        page.add<TextInput>({.size_hint = {1, 0.3}, .text = "secret", .password = true});
        page.add<TextInput>({.text = "Two lines\n两行", .multiline = true});
        auto& rows =
            page.add<ScrollView>({.size_hint = {1, 2}})
                .add<BoxLayout>(
                    {.size_hint = {1, NONE}, .orientation = VERTICAL, .spacing = 3, .fit_height = true});
        // Nine rows of 30 with eight gaps of 3 make a column 294 high, which gives the scroll test
        // something to move.
        for (int i = 0; i < 9; ++i)
            rows.add<Button>({.size_hint = {1, NONE}, .size = {0, 30}, .text = std::to_string(i)});
        // The page is 400 × 600, half of the window's width, so this frame runs 6 inside its edge.
        page.set_foreground([](Canvas& canvas) { canvas.stroke_rect({6, 6, 388, 588}, {1, 1, 0}, 2, 12); });
    }

    /// What the repaints so far have left in the window, against a drawing from scratch.
    bool screen_is_current() {
        // Lets pending layout and painting finish first. The pixels are then copied before grab()
        // draws the scene afresh.
        time.settle();
        const QImage shown = static_cast<QImage*>(window.view().backingStore()->paintDevice())->copy();
        // Both go to one format, so that a difference in pixel layout does not count as a
        // difference in the picture.
        return shown.convertToFormat(QImage::Format_RGB32) == grab().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(WindowTest, RepaintsWhateverHasChanged) {
    build_sampler();
    // The text spills out of a box of 4 × 4, so a repaint confined to the box would leave traces
    // when the label moves, changes or goes.
    auto& tag = root.add<Label>(
        {.size_hint = FIXED, .size = {4, 4}, .pos = {600, 500}, .text = "Far wider than its box"});
    snapshot("scene_sampler");
    // The steps build on each other, so their order matters: the tag is removed after its other
    // changes, the button is pressed before everything is disabled, and Esc needs the popup that
    // the step before has opened.
    const std::vector<std::pair<const char*, std::function<void()>>> changes{
        {"move",
         [&] {
             tag.set_pos({560, 300});
         }},
        {"text", [&] { tag.set_text("x"); }},
        {"removal", [&] { tag.remove_from_parent(); }},
        {"scroll",
         [&] {
             scroll({200, 50}, -1);
         }},
        {"press", [&] { press(get("Plain").center()); }},
        {"disabling", [&] { root.set_disabled(true); }},
        {"popup",
         [&] {
             make<Popup>({.size_hint = {0.5, 0.4}, .title = "Title 标题"})->open(window);
         }},
        {"dismissal", [&] { snapshot("scene_popup"), key("Esc"); }},
    };
    for (const auto& [name, change] : changes) {
        change();
        // Compared after every step, so the name tells which change left stale pixels behind.
        EXPECT_TRUE(screen_is_current()) << name;
    }
}

TEST_F(WindowTest, RestsWhileNothingChanges) {
    // Counts layouts and paints alike, so either kind of needless work shows up.
    struct Counter : Widget {
        void paint(Canvas&) override { ++work; }
        void do_layout() override { ++work; }
        int work = 0;
    };
    build_sampler();
    auto& counter = root.add<Counter>();
    // Qt finds out what is dirty in one round of its events, and paints it in the next.
    time.settle();
    time.settle();
    // Takes the count of the first layout and paint and starts again from zero. That count must be
    // positive, or the zero at the end would prove nothing.
    const int before = std::exchange(counter.work, 0);
    time.run_for(60);
    // The pointer stays right of the page, which ends at x = 400, so no button there changes its
    // look.
    move_mouse({700, 300});
    EXPECT_GT(before, 0);
    EXPECT_EQ(counter.work, 0);
}

TEST_F(WindowTest, TheSceneMeetsTheWindowToThePixel) {
    root.set_background(WHITE);
    for (const Size size : {Size{800, 600}, {334, 212}, {1000, 700}}) {
        resize(size);
        // Probes 0.1 inside two opposite corners, where a scene slightly too small or shifted
        // would let the clear colour through.
        EXPECT_THAT(pixel({0.1, 0.1}), test::IsColor(WHITE));
        EXPECT_THAT(pixel({size.width - 0.1, size.height - 0.1}), test::IsColor(WHITE));
    }
}

TEST_F(WindowTest, ReportsItsClosing) {
    int closed = 0;
    window.on_close.connect([&] { ++closed; });
    window.close();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(window.view().isVisible());
}

TEST_F(WindowTest, FlightsLandOnTimeAndEndWithTheirWidget) {
    auto& straight = root.add<Widget>({.size_hint = FIXED});
    auto& swung = root.add<Widget>({.size_hint = FIXED});
    auto& doomed = root.add<Widget>();
    animate(straight, {.pos = Point{400, 100}, .opacity = 0, .duration = 0.4});
    // The callback has to see the final position, and it may remove the very widget whose flight
    // has just ended.
    animate(swung, {.pos = Point{400, 0}, .duration = 0.4, .easing = Easing::IN_BACK, .on_complete = [&] {
                        EXPECT_EQ(swung.pos(), (Point{400, 0}));
                        swung.remove_from_parent();
                    }});
    // This flight is cut short by removing its widget, so its completion must never be reported.
    animate(doomed, {.duration = 0.4, .on_complete = [] { ADD_FAILURE(); }});

    // Frames come every 1/60 s, so the twelfth, at 0.2 s, is the last before 0.201. Halfway
    // through 0.4 s, x is 400 * 0.5 = 200, and the opacity has fallen from 1 to 0.5.
    time.run_for(0.201);
    EXPECT_NEAR(straight.x(), 200, 0.1);
    EXPECT_NEAR(straight.opacity(), 0.5, 0.01);
    // This easing first swings back behind the start, so x is still negative at half time.
    EXPECT_LT(swung.x(), 0);
    doomed.remove_from_parent();

    time.run_for(0.2);
    EXPECT_EQ(straight.pos(), (Point{400, 100}));
    // Only the straight one is left: one widget was removed by the test, the other by its own
    // callback.
    EXPECT_EQ(root.children().size(), 1);
}

TEST_F(WindowTest, ScreensSlideAndTheOldOneLeavesTheWindow) {
    auto& manager = root.add<ScreenManager>({.direction = SlideDirection::UP});
    auto& splash = manager.add_screen(make<Screen>("splash"));
    auto& table = manager.add_screen(make<Screen>("table"));
    // A screen that is not yet shown already has the window's size.
    EXPECT_EQ(table.size(), window.size());
    EXPECT_THROW(manager.set_current("lobby"), std::out_of_range);

    manager.set_current("table");
    // Sliding up, the new screen starts one window height below its place, and its top then stays
    // at the bottom edge of the old one.
    EXPECT_EQ(table.y(), -600);
    time.run_for(0.2);
    EXPECT_GT(splash.y(), 0);
    EXPECT_NEAR(table.top(), splash.y(), 0.01);

    // 0.41 s in all, by which time the slide is over. The old screen has left the window but still
    // belongs to the manager.
    time.run_for(0.21);
    EXPECT_THAT(table.rect(), test::IsRect({0, 0, 800, 600}));
    EXPECT_EQ(splash.window(), nullptr);
    EXPECT_TRUE(manager.has_screen("splash"));
}

}  // namespace
}  // namespace varnok::ui
