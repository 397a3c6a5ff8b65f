#pragma once

#include "client/account/dashboard/dashboard.h"
#include "client/state/account_refresh.h"
#include "client/table/single_player_screen.h"
#include "tests/support/client/test_context.h"

namespace varnok::test {

/// Ada at the table, signed in to the local server. Sign-outs are recorded, and end the sign-in at once.
class DashboardTest : public OnlineClientUiTest {
protected:
    static constexpr auto PROFILE = "/api/dataprofile/";
    static constexpr auto ODD_NAME = "<b>A</b>[b]#1&%2";

    DashboardTest() {
        context.hooks.show_message = [this](const std::string& text) { table.show_message(text); };
        context.hooks.on_logout_success = [this](bool account_deleted) {
            sign_outs.push_back(account_deleted);
            end_sign_in(context);
            table.show_message("Logged out.");
        };
        sign_in(ada, time);
        context.ws_mgr.end_session();
        server.clear_requests();
    }

    /// A warning uses the hooks as it closes.
    ~DashboardTest() override { close_popups(); }

    std::string message() const { return table.message_label->text(); }
    std::string title() const { return top_popup() ? top_popup()->title() : ""; }

    void open_dashboard() {
        dashboard->initialize_dashboard();
        time.run_for(0.25);
    }

    /// Clicks, and waits for what follows and for the button to accept presses again.
    void choose(std::string_view caption) {
        click(caption);
        time.run_for(5);
    }

    /// Clicks, and returns once the server holds the request and the button's interval has passed.
    void start_held(std::string_view caption, const std::string& path) {
        server.inject({.path = path, .hold = true});
        click(caption);
        ASSERT_TRUE(server.await_requests(path));
        time.advance(6);
    }

    void finish_held() {
        server.release();
        time.run_for(0.5);
    }

    void close_popups() {
        while (top_popup()) top_popup()->dismiss();
        time.advance(0);
    }

    void expire_access_token() {
        server.set_access_lifetime(-60);
        ASSERT_TRUE(context.token_manager.refresh_access_token());
        server.set_access_lifetime(900);
    }

    Account ada = server.create_account();
    GameScreen& table = root.add<SinglePlayerScreen>(context, window, "table").root;
    std::optional<Dashboard> dashboard{std::in_place, table};
    std::vector<bool> sign_outs;  ///< The `account_deleted` of each.
};

}  // namespace varnok::test
