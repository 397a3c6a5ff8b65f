/*
 * Runs the full client against the test server and checks how the dashboard's requests meet what
 * happens elsewhere: settings applied, a sign-out, a kick, a quit. In most tests the server holds
 * a request, the other event comes while the answer is outstanding, and only then is the answer
 * let go. The constructor opens the dashboard, so a test begins with it on screen, and
 * start_upload has to come before finish_upload. For an upload, the client's settings and the
 * server's profile are both checked, as the two may rightly differ.
 */
#include "client/settings/saving.h"
#include "tests/support/app/app_test.h"
#include "widgets/controls/avatar_picker.h"

namespace varnok::test {
namespace {

/// The whole client, signed in and present, with the dashboard opened by the table's button.
class DashboardInApplicationTest : public OnlineAppTest {
protected:
    // The sign-in is stored before start(), so the client comes up with it. The open socket is
    // awaited before the click, so that connecting cannot overlap with the test itself.
    DashboardInApplicationTest() {
        store_sign_in(ada);
        start();
        EXPECT_TRUE(eventually([this] { return server.open_sockets() == 1; }));
        user->click(*table().dashboard_button);
        time.run_for(0.5);
    }

    /// Returns with the upload held by the server, and every popup closed.
    void start_upload() {
        constexpr auto UPLOAD = "/api/me/avatar/";
        server.inject({.path = UPLOAD, .hold = true});
        user->click("Upload Avatar");
        // Emitting the choice avoids hunting for a tile. The cast to a reference throws if another
        // popup is on top.
        dynamic_cast<ui::AvatarPicker&>(*user->top_popup())
            .on_choose.emit(context().resources.avatar_path / "avatar_10.png");
        ASSERT_TRUE(server.await_requests(UPLOAD));
        user->click("Cancel");
        user->click("Close");
    }

    void finish_upload() {
        server.release();
        time.run_for(1);
    }

    std::string avatar_on_server() { return server.profile(ada)["avatar"]; }

    Account ada = server.create_account();
};

TEST_F(DashboardInApplicationTest, DeletionSignsOutAndHasTheLastWord) {
    for (const char* caption : {"Account", "Delete", "Confirm"}) user->click(caption);
    time.run_for(3);
    EXPECT_FALSE(context().account.IS_LOGGED_IN);
    EXPECT_EQ(user->top_popup(), nullptr);
    EXPECT_EQ(table().message_label->text(), "Account deleted...");
}

TEST_F(DashboardInApplicationTest, SettingsAppliedDuringAnUploadAndTheUploadBothLast) {
    start_upload();
    apply_settings(table(), {.nickname = "Grace"});
    finish_upload();
    EXPECT_EQ(context().settings.params.nickname, "Grace");
    EXPECT_EQ(context().settings.params.avatar_files[0], avatar_on_server());
    EXPECT_THAT(avatar_on_server(), testing::StartsWith(server.base_url()));
}

TEST_F(DashboardInApplicationTest, AnAvatarChosenDuringAnUploadIsTheLaterWish) {
    start_upload();
    // This choice is newer than the held upload, so the late answer must change neither the
    // settings nor the profile.
    context().settings.params.avatar_files[0] = "avatar_11.png";
    apply_settings(table(), {});
    finish_upload();
    EXPECT_EQ(context().settings.params.avatar_files[0], "avatar_11.png");
    EXPECT_EQ(avatar_on_server(), "avatar_11.png");
}

TEST_F(DashboardInApplicationTest, ASignOutDuringAnUploadLeavesTheNewAvatarToTheAccount) {
    start_upload();
    // The settings are back at their defaults once signed out. The late answer must not write into
    // them, though the account keeps the picture.
    context().hooks.on_logout_success(/*account_deleted=*/false);
    finish_upload();
    EXPECT_EQ(context().settings.params.avatar_files, avatar_files_default());
    EXPECT_THAT(avatar_on_server(), testing::StartsWith(server.base_url()));
}

TEST_F(DashboardInApplicationTest, AKickInMidRequestTakesTheFriendsPanelAway) {
    constexpr auto FRIENDS = "/api/friends/";
    server.inject({.path = FRIENDS, .hold = true});
    user->click("Friends");
    user->click("Friends Panel");
    time.advance(0.5);
    ASSERT_TRUE(server.await_requests(FRIENDS));
    // The handle can be asked after the panel is gone, where a pointer to the widget would dangle.
    const ui::Owner panel = user->get("Add Friend").lifetime();

    server.close_sockets(services::PresenceWebSocketManager::CODE_KICKED);
    ASSERT_TRUE(time.wait_until([this] { return !context().account.IS_LOGGED_IN; }));
    server.release();
    time.run_for(1);
    EXPECT_FALSE(panel.alive());
}

TEST_F(DashboardInApplicationTest, QuitsInMidRequest) {
    server.inject({.path = "/api/feedback/", .hold = true});
    user->click("Feedback");
    user->click("Confirm");
    ASSERT_TRUE(server.await_requests("/api/feedback/"));
    const ui::Owner form = user->top_popup()->lifetime();
    quit();
    time.settle();
    EXPECT_FALSE(form.alive());
}

}  // namespace
}  // namespace varnok::test
