/*
 * Tests the friends panel from the click on a button to the requests the server receives, and back
 * to the rows and the info line. One group covers the normal course and odd or hostile records.
 * LongListTest covers lists of thousands of entries, for which only the rows in view exist as
 * widgets. The remaining tests make requests fail, hang or outlive the panel, and check that
 * controls neither act twice nor stay blocked. After an action the panel reloads its three lists,
 * which many expected counts and messages depend on.
 */
#include <QTextLayout>

#include "tests/panels/buddypanel/friends_fixture.h"
#include "widgets/scene/check_box.h"
#include "widgets/scene/qt_bridge.h"

namespace varnok::panels {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Le;
using testing::Not;
using testing::Pair;
using testing::SizeIs;

TEST_F(FriendsPanelTest, TwoPlayersBecomeFriendsAndPart) {
    const test::Account bob = player("Bob");
    open();
    EXPECT_EQ(info(), "Loaded 0 records");
    // The blanks around the address must be gone from what is sent, as the message below shows.
    fill(input(), "  Bob@x.org ");
    use("Add Friend");
    EXPECT_EQ(info(), "Request sent to Bob@x.org");
    // A line of `rows()` joins the texts of a row with bars: the two markers, the name with the
    // level, then the controls. A request sent offers only Cancel.
    EXPECT_THAT(rows(), ElementsAre("●|■|Bob (Level: 1)|Cancel"));
    // The field still holds the address, so this asks for the same thing again.
    use("Add Friend");
    EXPECT_EQ(info(), "A request is already waiting.");

    // Exchanges the tokens and opens a new panel, which now shows the same request from Bob's
    // side.
    sign_in(bob);
    open();
    const std::string start = "●|■|" + AWKWARD_NAME + " (Level: 1)|";
    EXPECT_THAT(rows(), ElementsAre(start + "Accept|Decline"));
    snapshot("friends_long_name");
    use("Accept");
    EXPECT_EQ(info(), "Request accepted.");
    EXPECT_THAT(rows(), ElementsAre(start + "Unfriend|Play ..."));

    testing::internal::CaptureStdout();
    // The two clicks follow each other without a pause, unlike those made through `use`: a tick
    // sends no request and has no waiting time.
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
    // There is one row of each kind, so each caption belongs to a single button and `use` cannot
    // pick the wrong row.
    use("Cancel");
    EXPECT_EQ(info(), "Request cancelled.");
    use("Decline");
    EXPECT_EQ(info(), "Request declined.");
    EXPECT_THAT(rows(), ElementsAre("●|■|Bob (Level: 1)|Unfriend|Play ..."));
}

TEST_F(FriendsPanelTest, ShowsPresenceAndMakesTheBestOfOddRecords) {
    // An empty nickname gives way to the address, and a level of null counts as 1. Without an
    // address the level is left out, although the record has one. Entries without a numeric
    // identifier, or that are not objects at all, are skipped.
    server.inject({.path = FRIENDS, .status = 200, .body = R"({"friends": [
        {"id": 1, "nickname": "Ann", "email": "a@x", "current_level": 3, "online": "yes", "on_table": 0},
        {"id": 2, "nickname": "", "email": "b@x", "current_level": null, "online": null, "on_table": 1},
        {"id": 3, "nickname": "No address", "current_level": 9},
        {"nickname": "No id"}, {"id": "4"}, 5, null]})"});
    server.inject({.path = INBOX, .status = 200, .body = R"({"requests": [{"id": 6, "from_user": 7}]})"});
    // Text where a list belongs counts as an empty list, not as a failure.
    server.inject({.path = OUTBOX, .status = 200, .body = R"({"requests": "none"})"});
    open();
    EXPECT_THAT(rows(),
                ElementsAre("●|■|Ann (Level: 3)|Unfriend|Play ...", "●|■|b@x (Level: 1)|Unfriend|Play ...",
                            "●|■|No address|Unfriend|Play ...", "●|■|Unknown|Accept|Decline"));
    // Three of the seven friends are usable, and the request from an unknown sender makes four.
    EXPECT_EQ(info(), "Loaded 4 records");

    const auto markers = [&](std::size_t index) {
        const auto labels = all<ui::Label>(row(index));
        return std::pair(labels[0]->color(), labels[1]->color());
    };
    constexpr ui::Color GREEN{0, 1, 0}, GREY{0.6, 0.6, 0.6};
    // The first marker stands for online, the second for being at a table. Any true value counts,
    // so "yes" and 1 light a marker, while 0 and null do not.
    EXPECT_THAT(markers(0), Pair(GREEN, GREY));
    EXPECT_THAT(markers(1), Pair(GREY, GREEN));
    snapshot("friends_presence");
}

/// Where each character of `text` begins, from the left, when Qt lays it out on one line.
std::vector<double> laid_out(const std::string& text) {
    QTextLayout layout(ui::to_qt(text));
    // Qt lets lines be created only between beginLayout and endLayout.
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    std::vector<double> starts;
    // The index counts UTF-16 units, as QString::indexOf does, so the caller can use the position
    // of a character in the text directly.
    for (int index = 0; index < layout.text().size(); ++index) starts.push_back(line.cursorToX(index));
    return starts;
}

TEST_F(FriendsPanelTest, AHostileNicknameKeepsToItsOwnPlace) {
    // A name of a million characters also shows whether it is cut before the costly layout.
    // Without a cut the test would become very slow.
    const std::string huge(1'000'000, 'W');
    server.inject({.path = FRIENDS, .status = 200, .body = R"({"friends": [
        {"id": 1, "nickname": "\u202emallory", "email": "m@x", "current_level": 3},
        {"id": 2, "nickname": "\u2069\u202eeve\u2069", "email": "e@x", "current_level": 5},
        {"id": 3, "nickname": ")" + huge + R"(", "email": "h@x", "current_level": 4}]})"});
    open();
    const auto name = [&](std::size_t index) { return all<ui::Label>(row(index)).at(2); };
    // The override ends with the name, and a closing mark of its own cannot end the name's run early.
    EXPECT_EQ(name(0)->text(), "\u2068\u202emallory\u2069 (Level: 3)");
    EXPECT_EQ(name(1)->text(), "\u2068\u202eeve\u2069 (Level: 5)");
    for (const std::size_t index : {0, 1}) {
        const std::string& text = name(index)->text();
        const std::vector<double> starts = laid_out(text);
        const auto level = ui::to_qt(text).indexOf('(');
        // An override that leaked out of the name would turn the level around and draw it among or
        // before the letters. So the bracket must begin to the right of every character before it.
        EXPECT_GT(starts.at(level), *std::ranges::max_element(starts.begin(), starts.begin() + level))
            << "the level reads after the name in row " << index;
    }

    // Two cuts are at work. `text()` holds the name, already shortened, with its level, and
    // `shown_text()` is the part of it that fits into the label.
    EXPECT_THAT(name(2)->shown_text(), testing::EndsWith("…"));
    // Cut inside its own run, so that the level after it is still there.
    EXPECT_THAT(name(2)->text(), testing::EndsWith("W…\u2069 (Level: 4)"));
    // The small margin allows for rounding in the measurements.
    EXPECT_LE(name(2)->text_rect().width, name(2)->width() + 0.01);
    EXPECT_LE(name(2)->text_rect().height, name(2)->height() + 0.01);
    snapshot("friends_hostile_names");
}

/// Serves `friends` friends, then as many requests received, and as many sent, as `requests`: the friend F7,
/// of level 8, is online when 7 is even and has the user identifier 7; the request I7 received and O7 sent
/// have the request identifiers 1007 and 2007.
void serve_long_list(test::LocalServer& server, int friends, int requests) {
    Json list = Json::array(), inbox = Json::array(), outbox = Json::array();
    const auto user = [](const std::string& name, int id) {
        // Levels run from 1 to 100 and then begin again: O299 has the user identifier 499 and so
        // level 100.
        return Json{{"id", id}, {"nickname", name}, {"email", name + "@x"}, {"current_level", id % 100 + 1}};
    };
    for (int id = 0; id < friends; ++id) {
        Json record = user("F" + std::to_string(id), id);
        record["online"] = id % 2 == 0;
        list.push_back(record);
    }
    for (int id = 0; id < requests; ++id) {
        // Request identifiers differ from the user identifiers beside them: I7 is user 107 with
        // request 1007. Sending the wrong one of the two would therefore show.
        inbox.push_back({{"id", 1000 + id}, {"from_user", user("I" + std::to_string(id), 100 + id)}});
        outbox.push_back({{"id", 2000 + id}, {"to_user", user("O" + std::to_string(id), 200 + id)}});
    }
    for (const auto& [path, body] : {std::pair{FRIENDS, Json{{"friends", list}}},
                                     {INBOX, Json{{"requests", inbox}}},
                                     {OUTBOX, Json{{"requests", outbox}}}}) {
        // The same lists are served at each reload, whatever the panel has done in between, so an
        // accepted request stays in its row.
        server.inject({.path = path, .status = 200, .body = body.dump(), .times = test::Fault::ALWAYS});
    }
}

/// The name in a line of `rows()`, and the number in that name.
std::string name_in(const std::string& line) {
    // Skips the two markers by finding the second bar, then reads up to the blank before the
    // level: "●|■|F7 (Level: 8)|Unfriend" gives "F7".
    const std::size_t start = line.find('|', line.find('|') + 1) + 1;
    return line.substr(start, line.find(' ', start) - start);
}
// Drops the letter in front, so F7 gives 7. Neighbouring rows can then be checked for gaps and
// repeats.
int number_in(const std::string& line) {
    return std::stoi(name_in(line).substr(1));
}

class LongListTest : public FriendsPanelTest {
protected:
    /// The most rows that the view can touch.
    std::size_t window_of_rows() { return static_cast<std::size_t>(list().height() / pitch()) + 2; }
    // Measured from top to top, so it includes any space between rows, and it needs two rows in
    // view. Since y grows upwards, the first row has the larger top. A view 12.5 pitches high can
    // touch 14 rows, 12 whole and one part at each end, hence the 2 added above.
    double pitch() { return row(0).top() - row(1).top(); }

    // Negative notches lead down the list. A huge number goes to the end, where the scrolling
    // stops.
    void wheel(double notches) { scroll(list().window_rect().center(), notches); }

    // Captions repeat from row to row, so the control is looked for within one row. A missing one
    // throws, since there is no widget to return.
    ui::Widget& control(std::size_t row_index, std::string_view caption) {
        for (ui::Label* label : all<ui::Label>(row(row_index))) {
            if (label->text() == caption) return *label;
        }
        throw std::logic_error("no such control in the row");
    }
    // Rows without a check box, such as those of requests, make `at` throw.
    ui::CheckBox& tick(std::size_t row_index) { return *all<ui::CheckBox>(row(row_index)).at(0); }

    /// The font of each label in a row but the name, which may be set smaller to fit.
    std::vector<std::pair<std::string, double>> fonts(std::size_t row_index) {
        std::vector<std::pair<std::string, double>> found;
        for (const ui::Label* label : all<ui::Label>(row(row_index))) {
            found.emplace_back(label->font_name(), label->font_size());
        }
        // Index 2 is the name, after the two markers.
        found.erase(found.begin() + 2);
        return found;
    }
};

TEST_F(LongListTest, MakesOnlyTheRowsInViewDownToTheLastEntry) {
    serve_long_list(server, 5000, 300);
    open();
    // 5000 friends, 300 requests received and 300 sent.
    EXPECT_EQ(info(), "Loaded 5600 records");
    EXPECT_THAT(shown_rows(), SizeIs(Le(window_of_rows())));
    EXPECT_EQ(rows().front(), "●|■|F0 (Level: 1)|Unfriend|Play ...");

    wheel(-1e5);
    EXPECT_THAT(shown_rows(), SizeIs(Le(window_of_rows())));
    // Requests sent come last, so the end of the list is O299.
    EXPECT_EQ(rows().back(), "●|■|O299 (Level: 100)|Cancel");
    // The lower edge of the last row must not lie under that of the view, or the last entry could
    // never be seen whole.
    EXPECT_GE(shown_rows().back()->window_rect().y, list().window_rect().y - 0.01);

    // Dragging the content back shows the rows before, in order.
    const ui::Point start = list().window_rect().center();
    // Moving down means a smaller y. The content follows the mouse by five rows, so five rows
    // leave at the lower edge.
    const ui::Point end = start - ui::Point{0, 5 * pitch()};
    press(start);
    move_mouse(end);
    release(end);
    const Lines shown = rows();
    ASSERT_THAT(shown, Not(IsEmpty()));
    for (std::size_t index = 1; index < shown.size(); ++index) {
        // Only requests sent are in view here, and their numbers must rise by one, without a gap
        // or a repeat.
        EXPECT_EQ(number_in(shown[index]), number_in(shown[index - 1]) + 1) << shown[index];
    }
    EXPECT_EQ(number_in(shown.back()), 299 - 5);
}

TEST_F(LongListTest, ARowReachedByScrollingActsOnItsOwnEntryAndLooksLikeTheFirst) {
    serve_long_list(server, 3000, 30);
    open();
    const double height = row(0).height();
    const ui::Color background = row(0).background();
    const auto first_fonts = fonts(0);
    wheel(-1e5);
    std::size_t index = 0;
    // Climbs from the end, past the 30 requests sent, one notch at a time until a request received
    // is in view. The search skips the first row shown, which may be cut off, so index 0 can mean
    // that nothing has been found. The bound keeps a list that does not scroll from looping
    // forever.
    for (int notches = 0; index == 0 && notches < 100; ++notches) {
        wheel(1);
        const Lines shown = rows();
        const auto middle = std::ranges::find_if(shown.begin() + 1, shown.end(), [](const std::string& line) {
            return line.ends_with("|Accept|Decline");
        });
        if (middle != shown.end()) index = middle - shown.begin();
    }
    ASSERT_NE(index, 0);
    const std::string name = name_in(rows().at(index));

    click(control(index, "Accept"));
    ASSERT_TRUE(server.await_requests("/api/friends/accept/"));
    // Waits for the answer and the reload, after which the rows are made anew.
    time.settle();
    // The row was made while scrolling, so this shows that it acts on the entry it displays and
    // not on the one at the same place in the list's first view.
    EXPECT_EQ(server.requests("/api/friends/accept/").at(0).json(),
              (Json{{"request_id", 1000 + number_in(name)}}))
        << name;

    // The view has kept its place through the reload, and a row made now wears what the first ones wore.
    EXPECT_EQ(name_in(rows().at(index)), name);
    EXPECT_DOUBLE_EQ(row(index).height(), height);
    EXPECT_EQ(row(index).background(), background);
    EXPECT_EQ(fonts(index), first_fonts);
}

TEST_F(LongListTest, ATickSurvivesScrollingButNotAReload) {
    serve_long_list(server, 300, 0);
    open();
    testing::internal::CaptureStdout();
    click(tick(1));
    EXPECT_EQ(info(), "Inviting F1 to play together.");
    // Rows exist only while in view, so the widget with the tick goes away here. The choice has to
    // be kept elsewhere and given to the row made later.
    wheel(-1e5);
    // The blank in "F1 " keeps names such as F10 and F100 from matching.
    EXPECT_THAT(rows(), testing::Each(Not(HasSubstr("F1 "))));
    wheel(1e5);
    EXPECT_EQ(rows().at(1), "●|■|F1 (Level: 2)|Unfriend|Play ...");
    EXPECT_TRUE(tick(1).active());
    EXPECT_FALSE(tick(0).active());
    // One line only: making the row again with its tick must not announce the invitation a second
    // time.
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Current together list: [1]\n");

    use("Refresh List");
    EXPECT_FALSE(tick(1).active());
}

TEST_F(FriendsPanelTest, NoFailureIsHidden) {
    meet_everybody();
    server.inject({.path = FRIENDS, .drop = true});
    server.inject({.path = INBOX, .status = 500, .body = R"({"message": "Inbox is down"})"});
    open();
    // Two of the three loads fail. The line carries the message the server sent for the inbox, and
    // the outbox, which did load, is still listed.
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
        // The fault is limited to POST, so it hits the action itself and no load of a list uses it
        // up. A dropped connection brings no message from the server, so the panel has to supply
        // its own, and the three rows must stay.
        server.inject({.method = "POST", .drop = true});
        use(button);
        EXPECT_EQ(info(), text);
        EXPECT_THAT(rows(), SizeIs(3));
    }

    player("Eve");
    // Twice, because each of the two actions below reloads the outbox once.
    server.inject({.path = OUTBOX, .drop = true, .times = 2});
    use("Accept");
    // The action has succeeded and only the reload failed, so both facts are told, joined by a
    // bar.
    EXPECT_EQ(info(), "Request accepted. | Failed to load outbox");
    use("Add Friend");
    EXPECT_EQ(info(), "Request sent to Eve@x.org | Failed to load outbox");

    // Two messages of the server on one line: neither can reorder the other, nor escape its own run.
    server.inject({.method = "POST", .status = 200, .body = R"({"message": "\u2069\u202eDone"})"});
    server.inject({.path = OUTBOX, .status = 500, .body = R"({"message": "\u202bDown\u2069"})"});
    use("Unfriend");
    // Each message is isolated by itself. The stray closing marks, at the start of the first and
    // at the end of the second, are dropped, so each run ends only with the mark added for it.
    EXPECT_EQ(info_line().text(), "\u2068\u202eDone\u2069 | \u2068\u202bDown\u2069");
}

TEST_F(FriendsPanelTest, ADoubleClickCannotUnfriendTheNextRow) {
    befriend(player("Bob"));
    befriend(player("Cat"));
    open();
    // A place is remembered, not a widget: once Bob's row is gone, Cat's button lies under the
    // same point.
    const ui::Point first_button = all<ui::Label>(row(0)).at(3)->window_rect().center();
    click(first_button);
    // At 0.49 seconds the click must still be ignored. The 0.01 below completes the half second,
    // after which the same click removes Cat.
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
    // A refresh loads three lists, and an action adds its own request to these, which makes four.
    // Any more would come from the second press. The last case presses Cancel while an accept is
    // under way, so the buttons of the rows have to share one lock.
    for (const auto& [button, again, requests] : {std::tuple{"Refresh List", "Refresh List", 3},
                                                  {"Add Friend", "Add Friend", 4},
                                                  {"Accept", "Cancel", 4}}) {
        server.clear_requests();
        // Holds back the list of friends, so that the control's work is unfinished when the second
        // press comes.
        server.inject({.path = FRIENDS, .hold = true});
        click(button);
        ASSERT_TRUE(time.wait_until([&] { return !server.requests(FRIENDS).empty(); }));
        // Two seconds are well past the half second in which any second click is ignored. What
        // stops the press below can only be the unfinished request.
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
    // Two requests have to be waiting, because the two endings for Accept below use up one each.
    ask(player("Fay"), me);
    FatefulRunner fateful;
    runner = &fateful;
    open();
    fill(input(), player("Eve").email);
    // For an action the first fate is that of its own request and the second that of the reload.
    // {RUNS, IS_REFUSED} thus sends the request but never gets new lists, and the message must
    // still report the success. A refresh that fails in this way leaves the earlier message
    // standing.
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
        // Shows that the press started as many jobs as were doomed. A fate left over would strike
        // the second press instead.
        EXPECT_THAT(fateful.fates, IsEmpty());
        EXPECT_EQ(info(), told);

        server.clear_requests();
        use(button);
        // A request that reaches the server proves that the control was released.
        EXPECT_THAT(server.requests(), Not(IsEmpty()));
    }

    // Without a sign-in every request fails at once, and the lists come back empty.
    tokens.clear_tokens();
    use("Refresh List");
    use("Add Friend");
    sign_in(me);
    // The refresh has to come first: it brings back the rows, without which there would be no
    // Unfriend to press.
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
        // The request is still held at the server, yet nothing may keep the panel alive for its
        // answer.
        EXPECT_TRUE(panel.expired());

        server.release();
        time.run_for(1);
        EXPECT_EQ(top_popup(), nullptr);
        // The answer has arrived by now. It must neither open a dialog, as an unknown address
        // otherwise might, nor replace the message left by the closing.
        EXPECT_EQ(table.message, "Friends panel closed.");
    }
    // Only the answer was dropped: the unfriending itself has taken effect on the server.
    EXPECT_EQ(server.call(me, "GET", FRIENDS).json()["friends"], Json::array());
}

TEST_F(FriendsPanelTest, LosingTheSignInInMidRequestLeavesNoFriendsOnShow) {
    meet_everybody();
    open();
    server.inject({.path = UNFRIEND, .hold = true});
    click("Unfriend");
    ASSERT_TRUE(server.await_requests(UNFRIEND));
    // The held request has already been sent with its token and will succeed, but the reload after
    // it finds no sign-in.
    tokens.clear_tokens();
    server.release();
    time.settle();
    EXPECT_THAT(rows(), IsEmpty());
    // The success is still told, along with a failure of the reload. The old rows go, since nobody
    // is signed in to whom they belong.
    EXPECT_EQ(info(), "Friend removed. | Failed to load outbox");
}

TEST_F(FriendsPanelTest, ShieldsTheTableAndFollowsTheWindow) {
    befriend(player("Bob"));
    open();
    click(list());
    click("Create Table");
    // The button lies on the table behind the panel, so neither click may get through to it.
    EXPECT_EQ(table.presses, 0);

    EXPECT_DOUBLE_EQ(row(0).height(), 1.2 * input().height());
    resize({1000, 900});
    // The height of a row relative to the input depends on the window: 1.2 times before, equal
    // now. A panel that is already open must therefore adjust rows that exist.
    EXPECT_DOUBLE_EQ(row(0).height(), input().height());
}

TEST_F(FriendsPanelTest, IsReadableInBothLanguagesAndSizes) {
    meet_everybody();
    // The friends are made once for all rounds, so no step in the loop may change them, or the
    // count of three records would fail in the next round.
    for (const Display& display : DISPLAYS) {
        for (const Language language : {Language::ENG, Language::CHN}) {
            const std::string picture = "friends_" + display.name() + std::string(language_name(language));
            const auto use_either = [&](Bilingual button) { use(button(language)); };
            resize(display.size);
            open(language, display.font_sp);
            EXPECT_EQ(info(), (Bilingual{"Loaded 3 records", "已加载 3 行记录"}(language)));
            expect_readable(picture + "_list");

            fill(input(), "somebody.else@example.com");
            // Nobody is registered under this address, so the panel offers an invitation instead
            // of sending a request.
            use_either({"Add Friend", "添加好友"});
            expect_readable(picture + "_invite");
            // Each dialog is closed before the next step, as it would otherwise cover the button
            // to be pressed.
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
