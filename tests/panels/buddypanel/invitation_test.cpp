/*
 * Drives the friends panel through its address box and buttons, then reads back the info line, the
 * popup and the links it asked to have opened. One test looks up an address on the test server,
 * the other builds referral mails and decodes them. Cancelling has to leave the list of links
 * empty, since the later checks count on it.
 */
#include "tests/panels/buddypanel/friends_fixture.h"

namespace varnok::panels {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using testing::SizeIs;

TEST_F(FriendsPanelTest, AnEmptyAddressIsNotSentAndAnUnknownOneOpensTheNotice) {
    open();
    server.clear_requests();
    fill(input(), "  ");
    use("Add Friend");
    EXPECT_EQ(info(), "Please enter your friend's email.");
    fill(input(), "nobody@x.org");
    use("Add Friend");
    EXPECT_EQ(info(), "User nobody@x.org not found");
    EXPECT_THAT(server.requests(), SizeIs(1));
    ASSERT_NE(top_popup(), nullptr);
    EXPECT_THAT(
        texts(*top_popup()),
        ElementsAre("Invite Friend",
                    "User nobody@x.org has not registered yet.\nPlease send invitation first.", "OK"));
    click("OK");
    EXPECT_EQ(top_popup(), nullptr);
}

TEST_F(FriendsPanelTest, AReferralDecodesBackExactly) {
    open();
    use("Refer Game");
    EXPECT_EQ(input().text(), "Please enter your friend's email");
    click("Cancel");
    EXPECT_THAT(opened, IsEmpty());

    fill(input(), " bob@x.org ");
    use("Refer Game");
    click("Confirm");
    EXPECT_EQ(top_popup(), nullptr);
    ASSERT_THAT(opened, SizeIs(1));
    const std::vector<std::string> parts = split(opened[0], '?');
    // Checked before decoding, because a bare '#' from the name would end the query, and a '+' in
    // a mailto link may be shown as a plus instead of a space.
    ASSERT_THAT(parts, ElementsAre("mailto:bob@x.org", testing::Not(testing::ContainsRegex("[ #+\n]"))));
    EXPECT_THAT(
        form_decode(parts[1]),
        ElementsAre(
            Pair("subject", "Invitation from " + AWKWARD_NAME),
            Pair("body",
                 "Hello! I'm playing the Varnok poker card game and would like to invite you to join me. \n"
                 "Download the game at: https://varnok.example. \n"
                 "After registering, you can add me as a friend. Looking forward to your joining!\n"
                 "--- Your friend: " +
                     AWKWARD_NAME)));

    time.run_for(0.5);
    use("Refer Game");
    fill(input(0), " cat@x.org ");
    fill(input(1), " Come and play ");
    click("Confirm");
    // Outer spaces are trimmed from both fields, while the inner ones travel as %20.
    EXPECT_THAT(opened.back(), testing::MatchesRegex("mailto:cat@x.org\\?subject=.*&body=Come%20and%20play"));
}

}  // namespace
}  // namespace varnok::panels
