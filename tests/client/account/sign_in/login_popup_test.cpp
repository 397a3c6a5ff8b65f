/*
 * Drives the login popup as a user would, by filling in fields and pressing buttons, and checks
 * its message line, the requests that reach the server and the state of the table afterwards.
 * Input is checked in the client first, and only what passes is sent; a refusal keeps the form
 * open with its text, while a login closes it. Further tests measure whether the message line fits
 * its place, and follow the warning popup whose button stays disabled until the user has
 * registered or logged in.
 */
#include "client/dialogs/warning_popup.h"
#include "tests/client/account/sign_in/sign_in_fixture.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class LoginPopup : public test::SignInFixture {
protected:
    /// As wide as the message line, and between the rows above and below it.
    void expect_inside_its_place(const ui::Label& line, std::string_view button_below) {
        const ui::Rect text = line.text_rect();
        // The text's rectangle is relative to the label, so it is moved into window coordinates
        // before it is compared with other widgets.
        const ui::Rect shown = ui::Rect::at(line.to_window(text.pos()), text.size());
        EXPECT_GE(shown.x, line.window_rect().x - 0.01);
        EXPECT_LE(shown.right(), line.window_rect().right() + 0.01);
        // The y axis points up: the text must start above the top of the button and end below the
        // lower edge of the first input. The 0.01 allows for rounding.
        EXPECT_GE(shown.y, user->get(button_below).window_rect().top() - 0.01);
        EXPECT_LE(shown.top(), user->all<ui::TextInput>().at(0)->window_rect().y + 0.01);
    }
};

TEST_F(LoginPopup, RegisterSignInRestartSignOut) {
    start();
    open_popup();
    user->snapshot("login_form");
    // The spaces around both values are trimmed before sending, while the one inside the password
    // stays. The nickname "ada" comes from the address.
    fill_in(" ada@example.com ", " correct horse ");
    press("Register");
    EXPECT_EQ(form_message(), "Registration successful. Please log in.");
    EXPECT_EQ(server.requests("/api/register/").at(0).json(), Json({{"email", "ada@example.com"},
                                                                    {"password", "correct horse"},
                                                                    {"nickname", "ada"},
                                                                    {"language", "en"}}));
    // Registering does not sign in; that takes the separate login below.
    expect_signed_out();

    press("Login");
    EXPECT_FALSE(user->top_popup());
    expect_signed_in();
    for (const auto* button : {table().save_button, table().load_button, table().history_button})
        EXPECT_FALSE(button->disabled());
    EXPECT_EQ(table().player_name_label[0]->text(), "ada");
    EXPECT_EQ(table_message(), context().notices.exp_award_msg);
    EXPECT_EQ(server.requests("/api/login/").at(0).json()["install_id"], context().installation.INSTALL_ID);
    EXPECT_GT(context().game.EXP_BONUS, 0);
    const services::TokenPair tokens = context().token_manager.tokens();

    // Starts the client anew, and the stored tokens alone must bring the session back.
    start();
    expect_signed_in();
    open_popup();
    user->snapshot("logout_question");
    press("No");
    EXPECT_FALSE(user->top_popup());
    expect_signed_in();

    log_out();
    EXPECT_FALSE(user->top_popup());
    time.settle();
    expect_signed_out();
    EXPECT_EQ(table_message(), "Logged out.");
    EXPECT_FALSE(has_stored_tokens());
    expect_not_logged({"correct horse", tokens.access, tokens.refresh});
}

TEST_F(LoginPopup, ObjectionsSendNothingAndRefusalsKeepTheFormOpen) {
    const test::Account ada = server.create_account();
    start();
    // Drops what the client asked for while starting, so that an empty record proves that the
    // objections sent nothing.
    server.clear_requests();
    open_popup();
    press("Login");
    EXPECT_EQ(form_message(), "Please enter a valid email address");
    press("Forgot password");
    EXPECT_EQ(form_message(), "Please enter a valid email");
    // Seven characters as typed but five once trimmed, and the trimmed length is what counts.
    fill_in(ada.email, " 12345 ");
    press("Register");
    EXPECT_EQ(form_message(), "Password should be at least 6 characters");
    EXPECT_THAT(server.requests(), IsEmpty());

    fill_in(ada.email, "wrong horse");
    // No time passes between the two clicks, so the second finds the first login under way and
    // must not send another.
    user->click("Login");
    user->click("Login");
    EXPECT_EQ(form_message(), "Logging in, please wait...");
    time.run_for(1);
    EXPECT_EQ(form_message(), "Wrong email or password.");
    EXPECT_THAT(server.requests("/api/login/"), SizeIs(1));
    press("Register");
    EXPECT_EQ(form_message(), "This email is already registered. ");
    expect_signed_out();
}

TEST_F(LoginPopup, ALongRefusalWrapsInsideTheForm) {
    const test::Account ada = server.create_account();
    // Twenty words fit once the font is smaller. With 200,000 words, 1.6 million characters,
    // shrinking is not enough and the text must also be cut with an ellipsis.
    for (const int words : {20, 200'000}) {
        SCOPED_TRACE(words);
        start();
        std::string refusal;
        for (int word = 0; word < words; ++word) refusal += "refused ";
        server.inject({.path = "/api/login/", .status = 400, .body = Json{{"message", refusal}}.dump()});
        open_popup();
        fill_in(ada.email, ada.password);
        press("Login");

        // Looked up anew in each pass, since every start and every popup builds its own label.
        const ui::RoundedLabel& line = *user->all<ui::RoundedLabel>().at(0);
        ASSERT_EQ(line.text(), refusal);
        expect_inside_its_place(line, "Register");
        EXPECT_LT(line.shown_font_size(), line.font_size());
        EXPECT_EQ(line.shown_text().ends_with("…"), words > 20);
        user->snapshot("long_refusal_" + std::to_string(words));
        press("Close");
    }
}

TEST_F(LoginPopup, ItsOwnMessagesKeepTheirSizeAtEveryWindowSize) {
    const test::Account ada = server.create_account();
    for (const Language language : {Language::ENG, Language::CHN}) {
        start(language);
        const bool chinese = language == Language::CHN;
        // The popup is closed and opened again for each size, so its layout is made for that
        // window.
        for (const ui::Size size : {ui::Size{800, 600}, {1280, 720}, {1920, 1080}}) {
            SCOPED_TRACE(testing::Message() << language_name(language) << " " << size.width);
            user->resize(size);
            open_popup();
            const ui::RoundedLabel& line = *user->all<ui::RoundedLabel>().at(0);
            // The form's own texts may be neither cut nor shrunk, unlike a long refusal from the
            // server.
            const auto expect_whole_and_full_size = [&] {
                SCOPED_TRACE(line.text());
                EXPECT_EQ(line.shown_text(), line.text());
                EXPECT_EQ(line.shown_font_size(), line.font_size());
                expect_inside_its_place(line, chinese ? "注册" : "Register");
            };
            expect_whole_and_full_size();
            fill_in(ada.email, "x");
            // A reset request brings up a message of the form's own that is longer than the first
            // one.
            press(chinese ? "忘记密码" : "Forgot password");
            ASSERT_THAT(line.text(), HasSubstr(chinese ? "如果已注册" : "If registered"));
            expect_whole_and_full_size();
            user->snapshot(fmt::format("login_messages_{}_{}", language_name(language), size.width));
            press(chinese ? "关闭" : "Close");
        }
    }
}

TEST_F(LoginPopup, ClosingTheFormDoesNotCancelTheLogin) {
    const test::Account ada = server.create_account();
    start();
    open_popup();
    fill_in(ada.email, ada.password);
    // Clicked without letting time run, so the form closes while the login is still under way.
    user->click("Login");
    press("Close");
    expect_signed_in();
}

TEST_F(LoginPopup, OnlyAnAcceptedRegistrationOrALoginReleasesTheReminder) {
    const test::Account ada = server.create_account();
    start();
    // Opens a warning whose OK button is disabled and then the login popup, as for a user who is
    // asked to sign in. The returned button belongs to that warning and can be used only while it
    // stays open.
    const auto remind = [&]() -> ui::Label& {
        open_warning_popup(context(), app->window, {.disable_button = true});
        ui::Label& ok = user->get("OK");
        context().hooks.open_login_popup();
        return ok;
    };

    const ui::Label& first_ok = remind();
    fill_in("new@example.com", ada.password);
    // Only the first registration meets this fault. It must leave the button disabled, and the
    // same press repeated is accepted and enables it.
    server.inject({.path = "/api/register/", .status = 500, .body = "{}"});
    press("Register");
    EXPECT_TRUE(first_ok.disabled());
    press("Register");
    EXPECT_FALSE(first_ok.disabled());

    // A second warning is needed, because the first was already released by the registration.
    const ui::Label& second_ok = remind();
    fill_in(ada.email, ada.password);
    press("Login");
    EXPECT_FALSE(second_ok.disabled());
}

TEST_F(LoginPopup, APasswordResetSaysOnlyWhetherItGotThrough) {
    const test::Account ada = server.create_account();
    const std::string path = "/auth/password-reset/";
    start();
    open_popup();
    fill_in(ada.email, "x");
    press("Forgot password");
    EXPECT_EQ(form_message(), "If registered, \ncheck the email to reset your password.");
    EXPECT_THAT(server.mails(), SizeIs(1));
    EXPECT_EQ(server.requests(path).at(0).json(), Json({{"email", ada.email}, {"language", "en"}}));

    // A 404 reads the same as success, so the form does not tell whether the address is
    // registered. Only a 503 or a dropped connection is reported as not sent.
    const std::pair<test::Fault, const char*> outcomes[] = {
        {{.path = path, .status = 503}, "could not be sent"},
        {{.path = path, .status = 404}, "If registered"},
        {{.path = path, .drop = true}, "could not be sent"},
    };
    for (const auto& [fault, text] : outcomes) {
        server.inject(fault);
        press("Forgot password");
        EXPECT_THAT(form_message(), HasSubstr(text)) << fault.status;
    }
    user->snapshot("login_reset_failed");
}

TEST_F(LoginPopup, PagesOpenInTheLanguageOfTheForm) {
    start(Language::CHN);
    open_popup();
    user->snapshot("login_form_chinese");
    // Opening a page also closes the popup. The language goes along as the lang parameter, zh-hans
    // here and en for the English form below.
    press("游戏规则");
    EXPECT_FALSE(user->top_popup());

    start(Language::ENG);
    open_popup();
    press("Game Terms");
    EXPECT_THAT(opened_pages,
                ElementsAre(server.base_url() + "/how?lang=zh-hans", server.base_url() + "/terms?lang=en"));
}

}  // namespace
}  // namespace varnok
