/*
 * Checks typing, focus, selection and lifetime of text inputs in a popup that covers another
 * input. Keys go to the focused input, so the tests first click or fill one and then look at which
 * texts changed.
 */
#include "tests/support/ui/ui_test.h"
#include "widgets/scene/button.h"

namespace varnok::ui {
namespace {

class TextInputTest : public test::UiTest {
protected:
    TextInputTest() { popup->open(window); }

    TextInput& beneath = root.add<TextInput>();
    // The order of these members matters: the form is made in the popup and the inputs in the
    // form, and the constructor opens the popup only when they exist.
    std::shared_ptr<Popup> popup = make<Popup>({.size_hint = {0.6, 0.6}});
    BoxLayout& form = popup->set_content<BoxLayout>({.orientation = VERTICAL});
    TextInput& name = form.add<TextInput>({.text = "old"});
    TextInput& secret = form.add<TextInput>({.password = true, .password_mask = "#"});
    TextInput& message = form.add<TextInput>({.multiline = true});
};

TEST_F(TextInputTest, TabGoesRoundThePopupAndEnterDependsOnTheKind) {
    int entered = 0;
    name.on_text_validate.connect([&] { ++entered; });
    // In an input of one line the line end acts as Enter: it validates and is not stored.
    fill(name, "Ann\n");
    key("Tab");
    type("pw");
    key("Tab");
    type("<b>a\nb");
    EXPECT_EQ(name.text(), "Ann");
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(secret.text(), "pw");
    EXPECT_EQ(message.text(), "<b>a\nb");

    // From the last input focus returns to the first one in the popup, passing over the input
    // beneath.
    key("Tab");
    EXPECT_TRUE(name.focused());
    message.set_disabled(true);
    // Going backwards from the first reaches the last, which is disabled and so skipped.
    key("Shift+Tab");
    EXPECT_TRUE(secret.focused());
}

TEST_F(TextInputTest, AnInputMethodCommitsChinese) {
    for (TextInput* input : {&name, &message}) {
        std::string reported;
        Connection watch = input->on_text.connect([&](const std::string& text) { reported = text; });
        fill(*input, "a");
        commit_text("你好");
        EXPECT_EQ(input->text(), "a你好");
        EXPECT_EQ(reported, "a你好");
        // The listener refers to `reported`, which ends with this turn of the loop.
        watch.disconnect();
    }
}

TEST_F(TextInputTest, TheMouseSelectsAndAMaskedTextCannotBeCopied) {
    const Rect field = name.window_rect();
    // The centre lies right of the short text, so the drag to the left edge selects it whole.
    press(field.center());
    move_mouse({field.x, field.center().y});
    release({field.x, field.center().y});
    key("Ctrl+C");

    fill(secret, "pw");
    EXPECT_EQ(secret.shown_text(), "##");
    key("Ctrl+A");
    // Copying masked text must leave the clipboard as it was, so the paste below still gives
    // `old`.
    key("Ctrl+C");
    click(message);
    key("Ctrl+V");
    EXPECT_EQ(message.text(), "old");

    secret.set_password(false);
    EXPECT_EQ(secret.shown_text(), "pw");
}

TEST_F(TextInputTest, KeysNeverReachAnInputThatIsCoveredOrGone) {
    click(name);
    make<Popup>()->open(window);
    type("x");
    key("Esc");
    EXPECT_EQ(name.text(), "old");

    click(name);
    // This closes the popup that holds the focused input. The fixture still owns it, so the input
    // exists but is in no window, and the popup can be opened again later.
    key("Esc");
    type("x");
    EXPECT_FALSE(popup->is_open());
    EXPECT_EQ(name.text(), "old");
    EXPECT_EQ(beneath.text(), "");

    popup->open(window);
    fill(name, "again");
    EXPECT_EQ(name.text(), "again");
}

TEST_F(TextInputTest, EnterMayDestroyTheInput) {
    // Emptying the member first leaves `dismiss` to release the popup while its input is still
    // sending the signal. The references to the form and its inputs must not be used afterwards.
    name.on_text_validate.connect([&] { std::exchange(popup, nullptr)->dismiss(); });
    fill(name, "\n");
    EXPECT_EQ(top_popup(), nullptr);
}

}  // namespace
}  // namespace varnok::ui
