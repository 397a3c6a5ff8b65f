#pragma once

#include "client/table/game_screen.h"
#include "tests/support/app/app_test.h"
#include "tests/support/main/log_capture.h"

namespace varnok::test {

/// The whole application against the local server, with a browser that only notes what it is asked to open.
class SignInFixture : public OnlineAppTest {
protected:
    void start(Language language = Language::ENG) {
        save_returning_player(language);
        AppTest::start();
        context().host.PLAT_FORM = platform::Platform::Unknown;
        context().host.system_browser = [this](const std::string& url) {
            opened_pages.push_back(url);
            return true;
        };
    }

    std::string table_message() { return table().message_label->text(); }

    /// Presses the table's sign-in button, once it takes presses again.
    void open_popup() {
        time.advance(5);
        user->click(*table().login_button);
    }

    void fill_in(std::string_view email, std::string_view password) {
        const std::vector inputs = user->all<ui::TextInput>();
        user->fill(*inputs.at(0), email);
        user->fill(*inputs.at(1), password);
    }

    /// Presses a button of the form, waits for all that follows and for the button to take presses again.
    void press(std::string_view button) {
        user->click(button);
        time.run_for(5);
    }

    void log_in(const Account& account) {
        open_popup();
        fill_in(account.email, account.password);
        press(context().language() == Language::CHN ? "登录" : "Login");
    }

    void log_out() {
        open_popup();
        user->click(context().language() == Language::CHN ? "是" : "Yes");
    }

    /// The form's message line.
    std::string form_message() { return user->all<ui::RoundedLabel>().at(0)->text(); }

    void expect_signed_in() {
        EXPECT_TRUE(context().account.IS_LOGGED_IN);
        EXPECT_EQ(table().login_button->text(), context().texts.logout_button_text);
        EXPECT_FALSE(table().dashboard_button->disabled());
    }

    void expect_signed_out() {
        EXPECT_FALSE(context().account.IS_LOGGED_IN);
        EXPECT_EQ(table().login_button->text(), context().texts.login_button_text);
        EXPECT_TRUE(table().dashboard_button->disabled());
    }

    static bool has_stored_tokens() { return !services::SecureTokenManager("").get_refresh_token().empty(); }

    void expect_not_logged(const std::vector<std::string>& secrets) {
        const std::string text = log.text();
        EXPECT_THAT(text, testing::HasSubstr("Logged in successfully."));
        for (const std::string& secret : secrets) EXPECT_THAT(text, Not(testing::HasSubstr(secret)));
    }

    LogCapture log{spdlog::level::debug};
    std::vector<std::string> opened_pages;
};

}  // namespace varnok::test
