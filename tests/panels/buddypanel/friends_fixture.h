/*
 * Sets up a friends panel against a local server, with a real API client and token store between
 * them. `open` loads the service and the panel through their factories and shows the panel, which
 * makes its requests on whatever `runner` points to at that time. Other players act by calling the
 * server directly, so a test can prepare friendships before it opens the panel. FatefulRunner can
 * take the place of the worker thread to make chosen jobs fail.
 */
#pragma once

#include "panels/buddypanel/buddypanel.h"
#include "services/buddylink/friends_service.h"
#include "services/serverlink/secure_api_client.h"
#include "tests/panels/panel_test.h"
#include "tests/support/server/local_server.h"
#include "widgets/clock/worker.h"

#include <deque>

namespace varnok::panels {

inline constexpr auto FRIENDS = "/api/friends/";
inline constexpr auto INBOX = "/api/friends/inbox/";
inline constexpr auto OUTBOX = "/api/friends/outbox/";
inline constexpr auto REQUEST = "/api/friends/request-by-email/";
inline constexpr auto UNFRIEND = "/api/friends/unfriend/";

/// Runs each job at once, on the thread that hands it in, unless the test has doomed it.
class FatefulRunner final : public ui::JobRunner {
public:
    // RUNS performs the job as it is, THROWS makes its work throw, and IS_REFUSED turns it away
    // before any of its work is done.
    enum class Fate { RUNS, THROWS, IS_REFUSED };

    FatefulRunner() : JobRunner("Fateful") {}

    std::deque<Fate> fates;  ///< Of the next jobs. Those after them run.

private:
    void submit(Task task) override {
        // Each job uses up one fate, and with none left it simply runs. A test can thus let the
        // first request through and doom the reload that follows it.
        const Fate fate = fates.empty() ? Fate::RUNS : fates.front();
        if (!fates.empty()) fates.pop_front();
        if (fate == Fate::IS_REFUSED) return refuse(std::move(task));
        if (fate == Fate::THROWS) {
            // Only the work is replaced. The rest of the task goes through `perform` unchanged, so
            // the failure takes the same way as that of a real job.
            task.work = [](std::stop_token) -> ui::FrameClock::Callback {
                throw std::runtime_error("doomed");
            };
        }
        perform(std::move(task));
    }
};

/// The panel of a player with an awkward name, who is signed in to a local server.
class FriendsPanelTest : public PanelTest {
protected:
    FriendsPanelTest() { sign_in(me); }
    // This body runs before the members are destroyed, so requests under way are cancelled while
    // the server, the tokens and the worker still exist.
    ~FriendsPanelTest() override { api.cancel_requests(); }

    void sign_in(const test::Account& account) {
        // Replaces the tokens that `api` was built on, so requests from now on are made as this
        // account. `me` stays the same, whoever is signed in.
        tokens.save_tokens(account.access_token, account.refresh_token);
    }

    void open(Language language = Language::ENG, double font_sp = 12.5) {
        using namespace services;
        auto& make_service = load<FriendsServiceFactory>(FRIENDS_SERVICE_LIBRARY, FRIENDS_SERVICE_FACTORY);
        // Notes the address instead of opening it, and reports success as a working browser would.
        const auto browser = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        show(load<FriendsPanelFactory>(FRIENDS_PANEL_LIBRARY, FRIENDS_PANEL_FACTORY)({
            .size_hint = {0.96, 0.9},
            .pos_hint = ui::CENTERED,
            .service = std::shared_ptr<FriendsService>(make_service(api)),
            .worker = runner,
            .language = language,
            .my_nickname = AWKWARD_NAME,
            .site_address = "https://varnok.example",
            .mail = {.system_browser = browser},
            .theme = {.bg_color = {0.06, 0.07, 0.09},
                      .font_sp = font_sp,
                      .top_bar_ratio = 0.06,
                      .info_bar_ratio = 0.06,
                      .list_ratio = 0.85},
        }));
        // Tests read the list and the info line straight after `open`, so the first load has to be
        // through by now.
        time.run_for(0.1);
    }

    /// Clicks, and waits until the next click will be taken.
    void use(std::string_view button) {
        click(button);
        // A control ignores a second click for half a second. ADoubleClickCannotUnfriendTheNextRow
        // checks that limit from both sides.
        time.run_for(0.5);
    }

    ui::TextInput& input(std::size_t index = 0) { return *all<ui::TextInput>().at(index); }

    test::Account player(const std::string& name) {
        // The address is made from the name, so a name serves for one account in each test.
        return server.create_account({.email = name + "@x.org", .nickname = name});
    }

    void ask(const test::Account& from, const test::Account& to) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(server.call(from, "POST", REQUEST, {{"email", to.email}}).status, 201);
    }

    void befriend(const test::Account& other) {
        ask(me, other);
        // Takes the first request in the inbox, so `other` should have no earlier one waiting.
        const Json id = server.call(other, "GET", INBOX).json()["requests"][0]["id"];
        ASSERT_EQ(server.call(other, "POST", "/api/friends/accept/", {{"request_id", id}}).status, 200);
    }

    /// A friend, a request received and a request sent.
    void meet_everybody() {
        befriend(player("Bob"));
        ask(player("Cat"), me);
        ask(me, player("Dan"));
    }

    // The order of these members matters: the account, the tokens and the client are built from
    // the server, and are destroyed before it.
    test::LocalServer server;
    test::Account me = server.create_account({.email = "me@x.org", .nickname = AWKWARD_NAME});
    services::SecureTokenManager tokens{server.api_url()};
    services::SecureAPIClient api{server.api_url(), tokens};
    ui::Worker worker;
    ui::JobRunner* runner = &worker;  ///< What the next panel makes its requests on.
    std::vector<std::string> opened;
};

}  // namespace varnok::panels
