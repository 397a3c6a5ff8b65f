/*
 * Checks the small controls one by one: buttons, labels, links, a password field, a progress bar,
 * a switch and a check box. Each test adds a control to the root, acts on it with the mouse,
 * keyboard or its setters, and then compares its state, its geometry or single pixels of the drawn
 * window. Expected colours are thus the result of blending with the background, which the fixture
 * sets to white. Fades and click intervals run on virtual time, while effects of other processes
 * are awaited.
 */
#include "common/files.h"
#include "tests/support/main/sandbox.h"
#include "tests/support/ui/ui_test.h"
#include "widgets/controls/colored_switch.h"
#include "widgets/controls/hyperlink_label.h"
#include "widgets/controls/image_button.h"
#include "widgets/controls/labeled_progress_bar.h"
#include "widgets/controls/password_field.h"
#include "widgets/controls/rounded_button.h"
#include "widgets/controls/rounded_label.h"
#include "widgets/scene/check_box.h"

namespace varnok::ui {
namespace {

using test::IsColor;
using test::IsRect;
using testing::ElementsAre;

constexpr Color RED{1, 0, 0};
constexpr Point OUTSIDE{5, 5};

class ControlsTest : public test::UiTest {
protected:
    // A known background lets the tests tell a control's own pixels from what shows through or
    // past it.
    ControlsTest() { window.set_clear_color(WHITE); }
};

TEST_F(ControlsTest, RoundedButtonSinksWhilePressedAndRisesUnfiredWhenThePressEndsElsewhere) {
    auto& button = root.add<RoundedButton>();
    int releases = 0;
    button.on_release.connect([&] { ++releases; });
    const Point body = button.center();
    // Three units below the button's lower edge, where nothing but its shadow is drawn.
    const Point shadow{body.x, button.y() - 3};
    EXPECT_THAT(button.rect(), IsRect({350, 275, 100, 50}));

    press(body);
    // Pressing darkens the colour to 85 percent, for example 0.3 to 0.255, and the shadow
    // disappears.
    EXPECT_THAT(pixel(body), IsColor({0.255, 0.51, 0.765}));
    EXPECT_THAT(pixel(shadow), IsColor(WHITE));

    // Letting go outside restores the look without counting as a release of the button.
    release(OUTSIDE);
    EXPECT_EQ(releases, 0);
    EXPECT_THAT(pixel(body), IsColor({0.3, 0.6, 0.9}));
    EXPECT_THAT(pixel(shadow), IsColor({0.7, 0.7, 0.7}, 0.06));

    click(button);
    EXPECT_EQ(releases, 1);
}

TEST_F(ControlsTest, RoundedButtonKeepsItsHighlightInsideItsCorners) {
    // On black, a highlight spilling over the rounded corner would stand out.
    window.set_clear_color(BLACK);
    auto& button = root.add<RoundedButton>();
    // The highlight lightens each channel by 30 percent of what it lacks to white: 0.3 becomes 0.3
    // + 0.7 * 0.3 = 0.51.
    EXPECT_THAT(pixel({button.center().x, button.top() - 5}), IsColor({0.51, 0.72, 0.93}));
    EXPECT_THAT(pixel({button.x() + 4, button.top() - 4}), IsColor(BLACK));
}

TEST_F(ControlsTest, DisabledRoundedButtonIsDimmedAndOpaqueButKeepsItsTextColour) {
    // The text is a solid block, so the button's centre shows the pure text colour. The background
    // is sampled further left, clear of the glyph.
    auto& button = root.add<RoundedButton>({.text = "■", .font_size = 40, .color = RED});
    button.on_press.connect([] { ADD_FAILURE() << "A disabled button was pressed"; });
    const Point body{button.x() + 12, button.center().y};

    button.set_disabled(true);
    // Set while disabled, so dimming must apply to a new colour too. The pixel is half as bright
    // and opaque; with its alpha of 0.5 the white window would shine through and red and blue
    // would not be 0.
    button.set_bg_color({0, 1, 0, 0.5});
    click(button);
    EXPECT_THAT(pixel(body), IsColor({0, 0.5, 0}));
    EXPECT_THAT(pixel(button.center()), IsColor(RED));

    button.set_disabled(false);
    // Dimming affects the drawing alone, and the colour that was set comes back unchanged.
    EXPECT_EQ(button.bg_color(), (Color{0, 1, 0, 0.5}));
    EXPECT_THAT(pixel(button.center()), IsColor(RED));
}

TEST_F(ControlsTest, RoundedButtonsAndLabelsFollowTheTheme) {
    auto& button = root.add<RoundedButton>();
    auto& label = root.add<RoundedLabel>({.pos = {100, 100}, .pos_hint = {}});
    const Point corner = label.pos() + Point{1, 1};
    EXPECT_THAT(pixel(corner), IsColor(WHITE));

    // Black goes to the text and red to the background of every themed control below the root.
    recolor_tree(root, BLACK, RED);
    EXPECT_EQ(button.color(), BLACK);
    EXPECT_EQ(label.color(), BLACK);
    EXPECT_THAT(pixel(button.center()), IsColor(RED));
    EXPECT_THAT(pixel(corner), IsColor(RED));

    // The sampled point lies about 15.6 from the centre of a corner circle of radius 12, so it
    // falls outside the label and shows the window.
    label.set_corner_radius(12);
    EXPECT_THAT(pixel(corner), IsColor(WHITE));
    EXPECT_THAT(pixel(label.center()), IsColor(RED));
}

TEST_F(ControlsTest, HyperlinkOpensItsTargetOncePerInterval) {
    // Stands in for the desktop's opener and records each address it is given, one per line.
    test::stub_command("xdg-open", R"(echo "$1" >> "$HOME/opened")");
    const auto opened = [] { return read_file(test::home_dir() / "opened").value_or(""); };
    // The address contains a question mark and a semicolon, which a shell would interpret. It must
    // reach the command in one piece.
    auto& link = root.add<HyperlinkLabel>({.text = "[ref=http://127.0.0.1/?a=1;b]site[/ref]"});

    click(link);
    // A different address makes it visible which click got through. This one comes 0.1 seconds
    // after the first and must be ignored.
    link.set_text("[ref=http://127.0.0.1/later]site[/ref]");
    time.run_for(0.1);
    click(link);
    // The opener is a separate process, so its file appears in real time and has to be awaited.
    ASSERT_TRUE(time.wait_until([&] { return !opened().empty(); }));

    link.set_text("[ref=http://127.0.0.1/last]site[/ref]");
    time.run_for(1);
    click(link);
    ASSERT_TRUE(time.wait_until([&] { return opened().ends_with("last\n"); }));
    EXPECT_EQ(opened(), "http://127.0.0.1/?a=1;b\nhttp://127.0.0.1/last\n");
}

TEST_F(ControlsTest, ImageButtonIsTintedUnderTheMouseUnlessHoverIsOff) {
    auto& button = root.add<ImageButton>({.pos = {100, 100}});
    // Placed apart from the first button, so moving the mouse here also takes it off that one and
    // must remove the tint.
    auto& card = root.add<ImageButton>({.pos = {200, 100}, .hover_enabled = false});

    move_mouse(button.center());
    EXPECT_THAT(pixel(button.center()), IsColor({1, 1, 0.5}));
    move_mouse(card.center());
    EXPECT_THAT(pixel(button.center()), IsColor(WHITE));
    EXPECT_THAT(pixel(card.center()), IsColor(WHITE));
}

TEST_F(ControlsTest, ImageButtonFadesByItsLastState) {
    auto& button = root.add<ImageButton>({.disabled = true});
    time.settle();
    EXPECT_NEAR(button.opacity(), 0.1, 1e-6);

    // Flips faster than a fade can finish. The fades must not pile up, and the opacity ends where
    // the last state puts it.
    for (const bool disabled : {false, true, false}) button.set_disabled(disabled);
    time.settle();
    EXPECT_EQ(button.opacity(), 1);
}

TEST_F(ControlsTest, PasswordEyeShowsAndHidesTheText) {
    auto& field = root.add<PasswordField>({.size = {303, 40}, .mask_char = "#"});
    fill(field.password_input, "seven");
    key("Return");
    EXPECT_EQ(field.password_input.shown_text(), "#####");
    EXPECT_EQ(field.text(), "seven");

    // The second click of the pair is ignored; otherwise the text would be hidden again. After
    // 0.15 seconds a click counts once more.
    double_click(field.toggle_btn);
    EXPECT_EQ(field.password_input.shown_text(), "seven");
    EXPECT_EQ(field.toggle_btn.source(), "images/eye_open.png");
    // A width above zero shows that the picture was really loaded and not merely named.
    EXPECT_GT(field.toggle_btn.texture_size().width, 0);

    time.run_for(0.15);
    click(field.toggle_btn);
    EXPECT_EQ(field.password_input.shown_text(), "#####");
    EXPECT_EQ(field.toggle_btn.source(), "images/eye_closed.png");
    EXPECT_GT(field.toggle_btn.texture_size().width, 0);
}

TEST_F(ControlsTest, ProgressBarFillsInProportion) {
    const struct {
        double value, max, fill;
        const char* caption;
    } cases[] = {{0, 100, 0, "0/100"},       {30, 150, 60, "30/150"},
                 {200, 150, 400, "200/150"}, {-5, 100, 0, "-5/100"},
                 {2.5, 10, 75, "2.5/10"},    {7, 0, 0, "7/0"},
                 {-7, -10, 0, "-7/-10"},     {1500000, 3000000, 150, "1500000/3000000"}};

    auto& bar = root.add<LabeledProgressBar>({.size_hint = FIXED, .size = {300, 40}, .pos = {50, 50}});
    for (const auto& [value, max, fill, caption] : cases) {
        SCOPED_TRACE(caption);
        bar.set_max(max);
        bar.set_value(value);
        EXPECT_EQ(bar.label.text(), caption);
        EXPECT_THAT(bar.bar_rect(), IsRect({50, 50, fill, 40}));
        // The point lies 20 from the left edge, inside even the narrowest fill that is not empty,
        // which is 60 wide.
        EXPECT_THAT(pixel({70, 70}), IsColor(fill > 0 ? Color{0.1, 0.7, 0.1} : Color{0.2, 0.2, 0.2}));
    }
    bar.set_height(20);
    EXPECT_EQ(bar.label.rect(), bar.rect());
    EXPECT_EQ(bar.label.font_size(), 8);
}

TEST_F(ControlsTest, SwitchMovesOnlyWhenItsOwnerSaysSo) {
    auto& toggle = root.add<ColoredSwitch>({.size_hint = FIXED, .size = {100, 40}});
    click(toggle);
    // The click alone moves nothing, since no handler has changed the state yet.
    EXPECT_THAT(toggle.knob_rect(), IsRect({0, 2, 36, 36}));
    EXPECT_THAT(pixel(toggle.center()), IsColor({0.7, 0.7, 0.7}));

    toggle.on_release.connect([&] { toggle.set_active(!toggle.active()); });
    click(toggle);
    // Switched on, the knob's 36 units end at the right edge: 100 - 36 = 64. In either position it
    // leaves the centre free, where the track's colour is sampled.
    EXPECT_THAT(toggle.knob_rect(), IsRect({64, 2, 36, 36}));
    EXPECT_THAT(pixel(toggle.center()), IsColor({0.3, 0.8, 0.3}));
}

TEST_F(ControlsTest, CheckBoxReportsEachChange) {
    auto& box = root.add<CheckBox>();
    std::vector<bool> changes;
    box.on_active.connect([&](bool active) { changes.push_back(active); });

    click(box);
    // The box is already active after the first click, so this reports nothing. The click on the
    // disabled box is silent too, which leaves two changes.
    box.set_active(true);
    click(box);
    box.set_disabled(true);
    click(box);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

}  // namespace
}  // namespace varnok::ui
