/*
 * Covers the leaderboard and friends panels, which are opened from the dashboard's Friends tab but
 * live on the table as its children. Their code comes from libraries in a folder the dashboard can
 * be given. The fixture remembers how many children the bare table has, and what exceeds that
 * number counts as panels. Answers are injected to try failures, damaged names and late arrivals,
 * while the wiring test uses the server's real friend requests.
 */
#include "tests/client/account/dashboard/dashboard_test.h"
#include "tests/support/main/sandbox.h"

namespace varnok::test {
namespace {

using testing::SizeIs;

class PanelEntriesTest : public DashboardTest {
protected:
    static constexpr auto TOP = "/api/leaderboard/";

    void open_friends_tab() {
        open_dashboard();
        click("Friends");
    }

    // Once the entry has been handled, the popups must be gone whether a panel came up or just a
    // message.
    void enter(std::string_view caption) {
        open_friends_tab();
        choose(caption);
        EXPECT_EQ(top_popup(), nullptr);
    }

    std::size_t panel_count() const { return table.children().size() - bare_table; }
    // This is a panel only while panel_count() is above zero; otherwise it is one of the table's
    // own widgets.
    ui::Widget& panel() const { return *table.children().back(); }

    // The table belongs to the base class and exists by now, with no panel opened yet. Widgets
    // added to it later by other means would be counted as panels.
    const std::size_t bare_table = table.children().size();
};

TEST_F(PanelEntriesTest, LeaderboardsLieOverTheTableAndMarkTheOwnRow) {
    server.create_account({.email = "bo@example.com", .nickname = ODD_NAME});
    context.game.num_leaderboard_entries = 7;
    enter("Leaderboard");
    EXPECT_EQ(server.requests(TOP).at(0).query, "num_to_show=7");
    ASSERT_EQ(panel_count(), 1);
    EXPECT_THAT(panel().rect(), IsRect({200, 45, 400, 510}));
    EXPECT_TRUE(shows("Ada (Me)"));
    EXPECT_TRUE(shows(ODD_NAME));
    snapshot("dashboard-leaderboard");
    choose("Close");
    EXPECT_EQ(message(), "Panel closed.");

    enter("Around Me");
    EXPECT_THAT(server.requests("/api/leaderboard/aroundme/"), SizeIs(1));
    EXPECT_EQ(panel_count(), 1);
}

TEST_F(PanelEntriesTest, AFailedLeaderboardIsNotCalledEmpty) {
    // An empty "message" gives way to the general text. A list at the top level is a failure even
    // with status 200, while an object whose categories are empty or of the wrong type is reported
    // as empty data.
    const std::tuple<int, const char*, const char*> answers[]{
        {500, R"({"message": ""})", "Failed to load data."},
        {200, "[]", "Failed to load data."},
        {200, R"({"results_by_category": {}})", "Data is empty."},
        {200, R"({"results_by_category": 7})", "Data is empty."}};
    for (const auto& [status, body, text] : answers) {
        server.inject({.path = TOP, .status = status, .body = body});
        enter("Leaderboard");
        EXPECT_EQ(message(), text) << body;
    }
    EXPECT_EQ(panel_count(), 0);
}

TEST_F(PanelEntriesTest, AnUnreadableNameSpoilsOnlyItself) {
    // A lone surrogate escape, and a byte that is not UTF-8.
    server.inject({.path = TOP,
                   .status = 200,
                   .body = R"({"results_by_category": {"all": [
        {"rank": 1, "user_id": 91, "player": "Lone \udc00one", "level": 5, "score": "700"},
        {"rank": 2, "user_id": 92, "player": "Bad)"
                           "\xc3"
                           R"(byte", "level": 4, "score": "600"},
        {"rank": 3, "user_id": 93, "player": "Cy", "level": 3, "score": "500"}]}})"});
    enter("Leaderboard");
    ASSERT_EQ(panel_count(), 1);
    // Just the damaged spot turns into U+FFFD; the rest of the name and the other rows survive.
    for (const char* name : {"Lone \uFFFDone", "Bad\uFFFDbyte", "Cy"}) EXPECT_TRUE(shows(name)) << name;
    EXPECT_TRUE(shows("Showing 3 records"));
    choose("Close");

    server.inject({.path = "/api/friends/",
                   .status = 200,
                   .body = R"({"friends": [
        {"id": 91, "nickname": "Lone \udc00one", "email": "l@x", "current_level": 5},
        {"id": 92, "nickname": "Bad)"
                           "\xc3"
                           R"(byte", "email": "b@x", "current_level": 4},
        {"id": 93, "nickname": "Cy", "email": "c@x", "current_level": 3}]})"});
    enter("Friends Panel");
    ASSERT_EQ(panel_count(), 1);
    for (const char* row : {"Lone \uFFFDone (Level: 5)", "Bad\uFFFDbyte (Level: 4)", "Cy (Level: 3)"})
        EXPECT_TRUE(shows(row)) << row;
    EXPECT_TRUE(shows("Loaded 3 records"));
}

TEST_F(PanelEntriesTest, OneLeaderboardAtATimeAndNoneLeftAfterAKick) {
    open_friends_tab();
    start_held("Leaderboard", TOP);
    // Both leaderboard buttons are pressed while the first request is held, and still a single
    // panel appears.
    click("Leaderboard");
    click("Around Me");
    finish_held();
    EXPECT_EQ(panel_count(), 1);

    server.clear_requests();
    open_friends_tab();
    start_held("Leaderboard", TOP);
    // The answer arrives after the sign-in has ended, so it must not put a panel on the table.
    end_sign_in(context);
    close_popups();
    finish_held();
    EXPECT_EQ(panel_count(), 0);
}

TEST_F(PanelEntriesTest, TheFriendsPanelIsWiredToTheServerAndTheMailProgram) {
    const Account bo = server.create_account({.email = "bo@example.com", .nickname = "Bo"});
    // Bo's request has to exist before the panel loads, or there would be nothing to accept. The
    // friendship is then confirmed from Bo's side.
    server.call(bo, "POST", "/api/friends/request-by-email/", {{"email", ada.email}});
    capture_web_pages();
    enter("Friends Panel");
    ASSERT_EQ(panel_count(), 1);
    EXPECT_THAT(panel().rect(), IsRect({16, 30, 768, 540}));
    choose("Accept");
    EXPECT_THAT(server.call(bo, "GET", "/api/friends/").json()["friends"], SizeIs(1));
    snapshot("dashboard-friends-panel");

    choose("Refer Game");
    all<ui::TextInput>().at(0)->set_text("cy@example.com");
    choose("Confirm");
    ASSERT_THAT(opened_pages, SizeIs(1));
    EXPECT_THAT(percent_decode(opened_pages[0]),
                testing::AllOf(testing::HasSubstr(server.base_url()), testing::EndsWith("Ada")));
}

TEST_F(PanelEntriesTest, AMissingOrBrokenLibraryGivesAMessage) {
    const auto folder = home_dir() / "lib";
    write_file(folder / "librankboard.so", "not a library");
    // The dashboard is rebuilt to look for its libraries in this folder, where one file is no
    // library and the other is absent.
    dashboard.emplace(table, folder);
    const auto expect_refusal = [&](std::string_view caption) {
        enter(caption);
        EXPECT_THAT(message(), testing::StartsWith("This panel could not be loaded.")) << caption;
    };
    expect_refusal("Leaderboard");
    expect_refusal("Friends Panel");

    // Now libbuddylink.so is present, but the broken librankboard.so still lies beside it and the
    // friends panel is refused as before.
    std::filesystem::create_symlink(own_library_dir() / "libbuddylink.so", folder / "libbuddylink.so");
    expect_refusal("Friends Panel");
    EXPECT_EQ(panel_count(), 0);
}

}  // namespace
}  // namespace varnok::test
