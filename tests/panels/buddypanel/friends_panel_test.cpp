#include "common/text.h"
#include "tests/panels/buddypanel/friends_fixture.h"
#include "widgets/scene/check_box.h"

namespace varnok::panels {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::Pair;
using testing::SizeIs;

TEST_F(FriendsPanelTest, TwoPlayersBecomeFriendsAndPart) {
    const test::Account bob = player("Bob");
    open();
    EXPECT_EQ(info(), "Loaded 0 records");
    fill(input(), "  Bob@x.org ");
    use("Add Friend");
    EXPECT_EQ(info(), "Request sent to Bob@x.org");
    EXPECT_THAT(rows(), ElementsAre("●|■|Bob (Level: 1)|Cancel"));
    use("Add Friend");
    EXPECT_EQ(info(), "A request is already waiting.");

    sign_in(bob);
    open();
    const std::string start = "●|■|" + AWKWARD_NAME + " (Level: 1)|";
    EXPECT_THAT(rows(), ElementsAre(start + "Accept|Decline"));
    snapshot("friends_long_name");
    use("Accept");
    EXPECT_EQ(info(), "Request accepted.");
    EXPECT_THAT(rows(), ElementsAre(start + "Unfriend|Play ..."));

    testing::internal::CaptureStdout();
    click(*all<ui::CheckBox>().at(0));
    EXPECT_EQ(info(), "Inviting " + AWKWARD_NAME + " to play together.");
    click(*all<ui::CheckBox>().at(0));
    EXPECT_EQ(info(), "Cancelled invitation for " + AWKWARD_NAME + ".");
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Current together list: [" + std::to_string(me.user_id) + "]\nCurrent together list: []\n");

    use("Unfriend");
    EXPECT_EQ(info(), "Friend removed.");
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(FriendsPanelTest, RequestsCanBeDeclinedAndCancelled) {
    meet_everybody();
    open();
    use("Cancel");
    EXPECT_EQ(info(), "Request cancelled.");
    use("Decline");
    EXPECT_EQ(info(), "Request declined.");
    EXPECT_THAT(rows(), ElementsAre("●|■|Bob (Level: 1)|Unfriend|Play ..."));
}

TEST_F(FriendsPanelTest, ShowsPresenceAndMakesTheBestOfOddRecords) {
    server.inject({.path = FRIENDS, .status = 200, .body = R"({"friends": [
        {"id": 1, "nickname": "Ann", "email": "a@x", "current_level": 3, "online": "yes", "on_table": 0},
        {"id": 2, "nickname": "", "email": "b@x", "current_level": null, "online": null, "on_table": 1},
        {"id": 3, "nickname": "No address", "current_level": 9},
        {"nickname": "No id"}, {"id": "4"}, 5, null]})"});
    server.inject({.path = INBOX, .status = 200, .body = R"({"requests": [{"id": 6, "from_user": 7}]})"});
    server.inject({.path = OUTBOX, .status = 200, .body = R"({"requests": "none"})"});
    open();
    EXPECT_THAT(rows(),
                ElementsAre("●|■|Ann (Level: 3)|Unfriend|Play ...", "●|■|b@x (Level: 1)|Unfriend|Play ...",
                            "●|■|No address|Unfriend|Play ...", "●|■|Unknown|Accept|Decline"));
    EXPECT_EQ(info(), "Loaded 4 records");

    const auto markers = [&](std::size_t index) {
        const auto labels = all<ui::Label>(row(index));
        return std::pair(labels[0]->color(), labels[1]->color());
    };
    constexpr ui::Color GREEN{0, 1, 0}, GREY{0.6, 0.6, 0.6};
    EXPECT_THAT(markers(0), Pair(GREEN, GREY));
    EXPECT_THAT(markers(1), Pair(GREY, GREEN));
    snapshot("friends_presence");
}

TEST_F(FriendsPanelTest, AHostileNicknameKeepsToItsOwnPlace) {
    const std::string huge(1'000'000, 'W');
    server.inject({.path = FRIENDS, .status = 200, .body = R"({"friends": [
        {"id": 1, "nickname": "\u202emallory", "email": "m@x", "current_level": 3},
        {"id": 2, "nickname": ")" + huge + R"(", "email": "h@x", "current_level": 4}]})"});
    open();
    const auto name = [&](std::size_t index) { return all<ui::Label>(row(index)).at(2); };
    // The override ends with the name, so that the level after it reads in order.
    EXPECT_EQ(name(0)->text(), isolate("\u202emallory") + " (Level: 3)");
    EXPECT_THAT(name(1)->shown_text(), testing::EndsWith("…"));
    // Cut inside its own run, so that the level after it is still there.
    EXPECT_THAT(name(1)->text(), testing::EndsWith("W…\u2069 (Level: 4)"));
    EXPECT_LE(name(1)->text_rect().width, name(1)->width() + 0.01);
    EXPECT_LE(name(1)->text_rect().height, name(1)->height() + 0.01);
    snapshot("friends_hostile_names");
}

TEST_F(FriendsPanelTest, NoFailureIsHidden) {
    meet_everybody();
    server.inject({.path = FRIENDS, .drop = true});
    server.inject({.path = INBOX, .status = 500, .body = R"({"message": "Inbox is down"})"});
    open();
    EXPECT_EQ(info(), "Inbox is down");
    EXPECT_THAT(rows(), ElementsAre("●|■|Dan (Level: 1)|Cancel"));
    use("Refresh List");
    EXPECT_EQ(info(), "Loaded 3 records");

    fill(input(), "Eve@x.org");
    for (const auto& [button, text] : {std::pair{"Accept", "Failed to accept request"},
                                       {"Decline", "Failed to decline request"},
                                       {"Cancel", "Failed to cancel request"},
                                       {"Unfriend", "Failed to remove friend"},
                                       {"Add Friend", "Failed to send request"}}) {
        server.inject({.method = "POST", .drop = true});
        use(button);
        EXPECT_EQ(info(), text);
        EXPECT_THAT(rows(), SizeIs(3));
    }

    player("Eve");
    server.inject({.path = OUTBOX, .drop = true, .times = 2});
    use("Accept");
    EXPECT_EQ(info(), "Request accepted. | Failed to load outbox");
    use("Add Friend");
    EXPECT_EQ(info(), "Request sent to Eve@x.org | Failed to load outbox");
}

TEST_F(FriendsPanelTest, ADoubleClickCannotUnfriendTheNextRow) {
    befriend(player("Bob"));
    befriend(player("Cat"));
    open();
    const ui::Point first_button = all<ui::Label>(row(0)).at(3)->window_rect().center();
    click(first_button);
    time.run_for(0.49);
    click(first_button);
    time.run_for(0.01);
    EXPECT_THAT(rows(), ElementsAre("●|■|Cat (Level: 1)|Unfriend|Play ..."));
    click(first_button);
    time.settle();
    EXPECT_THAT(rows(), IsEmpty());
}

TEST_F(FriendsPanelTest, AControlIgnoresPressesUntilItsRequestEnds) {
    meet_everybody();
    open();
    fill(input(), player("Eve").email);
    for (const auto& [button, again, requests] : {std::tuple{"Refresh List", "Refresh List", 3},
                                                  {"Add Friend", "Add Friend", 4},
                                                  {"Accept", "Cancel", 4}}) {
        server.clear_requests();
        server.inject({.path = FRIENDS, .hold = true});
        click(button);
        ASSERT_TRUE(time.wait_until([&] { return !server.requests(FRIENDS).empty(); }));
        time.advance(2);
        click(again);
        server.release();
        time.run_for(0.5);
        EXPECT_THAT(server.requests(), SizeIs(requests)) << button;
    }
}

TEST_F(FriendsPanelTest, AControlTakesPressesAgainHoweverItsRequestEnded) {
    using enum FatefulRunner::Fate;
    meet_everybody();
    ask(player("Fay"), me);
    FatefulRunner fateful;
    runner = &fateful;
    open();
    fill(input(), player("Eve").email);
    const std::tuple<const char*, std::deque<FatefulRunner::Fate>, const char*> endings[]{
        {"Refresh List", {THROWS}, "Loaded 4 records"},
        {"Refresh List", {IS_REFUSED}, "Loaded 4 records"},
        {"Add Friend", {RUNS, IS_REFUSED}, "Request sent to Eve@x.org"},
        {"Add Friend", {THROWS}, "Failed to send request"},
        {"Accept", {IS_REFUSED}, "Failed to accept request"},
        {"Accept", {RUNS, THROWS}, "Request accepted."},
        {"Unfriend", {THROWS}, "Failed to remove friend"},
    };
    for (const auto& [button, fates, told] : endings) {
        SCOPED_TRACE(testing::Message() << button << " " << fates.size());
        fateful.fates = fates;
        use(button);
        EXPECT_THAT(fateful.fates, IsEmpty());
        EXPECT_EQ(info(), told);

        server.clear_requests();
        use(button);
        EXPECT_THAT(server.requests(), Not(IsEmpty()));
    }

    // Without a sign-in every request fails at once, and the lists come back empty.
    tokens.clear_tokens();
    use("Refresh List");
    use("Add Friend");
    sign_in(me);
    for (const char* button : {"Refresh List", "Add Friend", "Unfriend"}) {
        server.clear_requests();
        use(button);
        EXPECT_THAT(server.requests(), Not(IsEmpty())) << button;
    }
}

TEST_F(FriendsPanelTest, AnAnswerForAClosedPanelIsDropped) {
    befriend(player("Bob"));
    for (const auto& [button, path] :
         {std::pair{"Refresh List", FRIENDS}, {"Add Friend", REQUEST}, {"Unfriend", UNFRIEND}}) {
        open();
        fill(input(), "nobody@x.org");
        server.clear_requests();
        server.inject({.path = path, .hold = true});
        click(button);
        ASSERT_TRUE(server.await_requests(path));
        click("Close");
        EXPECT_TRUE(panel.expired());

        server.release();
        time.run_for(1);
        EXPECT_EQ(top_popup(), nullptr);
        EXPECT_EQ(table.message, "Friends panel closed.");
    }
    EXPECT_EQ(server.call(me, "GET", FRIENDS).json()["friends"], Json::array());
}

TEST_F(FriendsPanelTest, LosingTheSignInInMidRequestLeavesNoFriendsOnShow) {
    meet_everybody();
    open();
    server.inject({.path = UNFRIEND, .hold = true});
    click("Unfriend");
    ASSERT_TRUE(server.await_requests(UNFRIEND));
    tokens.clear_tokens();
    server.release();
    time.settle();
    EXPECT_THAT(rows(), IsEmpty());
    EXPECT_EQ(info(), "Friend removed. | Failed to load outbox");
}

TEST_F(FriendsPanelTest, ShieldsTheTableAndFollowsTheWindow) {
    befriend(player("Bob"));
    open();
    click(list());
    click("Create Table");
    EXPECT_EQ(table.presses, 0);

    EXPECT_DOUBLE_EQ(row(0).height(), 1.2 * input().height());
    resize({1000, 900});
    EXPECT_DOUBLE_EQ(row(0).height(), input().height());
}

TEST_F(FriendsPanelTest, IsReadableInBothLanguagesAndSizes) {
    meet_everybody();
    for (const Display& display : DISPLAYS) {
        for (const Language language : {Language::ENG, Language::CHN}) {
            const std::string picture = "friends_" + display.name() + std::string(language_name(language));
            const auto use_either = [&](Bilingual button) { use(button(language)); };
            resize(display.size);
            open(language, display.font_sp);
            EXPECT_EQ(info(), (Bilingual{"Loaded 3 records", "已加载 3 行记录"}(language)));
            expect_readable(picture + "_list");

            fill(input(), "somebody.else@example.com");
            use_either({"Add Friend", "添加好友"});
            expect_readable(picture + "_invite");
            use_either({"OK", "确定"});
            use_either({"Refer Game", "介绍游戏"});
            expect_readable(picture + "_refer");
            use_either({"Confirm", "确定"});
            use_either({"Close", "关闭"});
            EXPECT_EQ(table.message, (Bilingual{"Friends panel closed.", "好友面板已关闭。"}(language)));
        }
    }
}

}  // namespace
}  // namespace varnok::panels
