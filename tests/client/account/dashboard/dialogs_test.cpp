/*
 * Works through the dialogs reached from the dashboard: avatar upload, account deletion, feedback,
 * password change and the mailed link for accounts without a password. The fixtures build on
 * DashboardTest and leave the dashboard or the dialog in question open, so a test starts with the
 * user's next click. Answers come from the test server itself or from faults injected before the
 * click that sends the request. Held requests show what a second press, a closed popup or an ended
 * sign-in does to an answer still on its way. Results are read from the table's message, the
 * popups, the recorded sign-outs and the requests the server received.
 */
#include <fmt/format.h>

#include "client/state/profile_sync.h"
#include "tests/client/account/dashboard/dashboard_test.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/main/sandbox.h"
#include "widgets/controls/avatar_picker.h"

namespace varnok::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;

constexpr ui::Color RED{1, 0, 0};

class AvatarUploadTest : public DashboardTest {
protected:
    static constexpr auto UPLOAD = "/api/me/avatar/";

    AvatarUploadTest() { open_dashboard(); }

    // The picker is opened by its button, but the file is emitted directly, so even one that is no
    // picture can be chosen. A failed assertion leaves only this helper; the test itself runs on.
    void pick(const std::string& file) {
        choose("Upload Avatar");
        ASSERT_EQ(title(), "Select Image File");
        dynamic_cast<ui::AvatarPicker&>(*top_popup()).on_choose.emit(file);
    }

    std::string& own_avatar() { return context.settings.params.avatar_files[0]; }

    /// The colour of the dashboard's line that tells the outcome; none when no such line shows.
    std::optional<ui::Color> outcome_shown(std::string_view text) {
        // The same text in another popup does not count as the dashboard's line.
        if (title() != "Dashboard") return std::nullopt;
        for (const ui::Label* label : all<ui::Label>(*top_popup()))
            if (label->text() == text) return label->color();
        return std::nullopt;
    }

    // The failure test relies on Ada's seat not showing this picture beforehand.
    const std::string picture = context.resources.avatar_path / avatar_files_default()[2];
};

TEST_F(AvatarUploadTest, ShowsThePictureAndKeepsTheServersAddress) {
    // The upload begins with an access token that has already run out, so it can succeed only if
    // the token is renewed on the way.
    expire_access_token();
    pick(picture);
    time.settle();

    EXPECT_EQ(message(), "Avatar uploaded successfully.");
    ASSERT_EQ(title(), "Dashboard");
    EXPECT_EQ(outcome_shown("Avatar uploaded successfully."), context.theme.caption_color());
    snapshot("dashboard-avatar-uploaded");
    // The widgets show the local file at once, while the settings, in memory and on disk, hold the
    // address the server gave it.
    EXPECT_EQ(all<ui::Image>().at(0)->source(), picture);
    EXPECT_EQ(table.player_img[0]->source(), picture);
    EXPECT_THAT(own_avatar(), testing::StartsWith(server.base_url()));
    EXPECT_EQ(own_avatar(), server.profile(ada)["avatar"]);
    EXPECT_EQ(load_settings(context.files, context.resources).params.avatar_files[0], own_avatar());

    close_popups();
    open_dashboard();
    // A width above zero proves that the reopened dashboard really loaded a picture and did not
    // merely name its source.
    EXPECT_GT(all<ui::Image>().at(0)->texture_size().width, 0);
}

TEST_F(AvatarUploadTest, TheOldAvatarIsNotSentBackWhileTheNewAddressIsUnknown) {
    // With a profile request failing, the client can be left without the address of the picture it
    // has just uploaded. own_avatar() is then out of date, yet both sends below pass it on. The
    // nickname has to reach the server without the old avatar replacing the new one.
    server.inject({.path = PROFILE, .status = 500});
    pick(picture);
    send_profile_settings(context, {.avatar = own_avatar(), .nickname = "During"});
    time.settle();
    // A second upload that is refused must not make the outdated avatar count again: the nickname
    // becomes "After" and the server's address stays.
    server.inject({.path = UPLOAD, .status = 413});
    pick(picture);
    time.settle();
    EXPECT_EQ(message(), "Avatar upload failed.");
    send_profile_settings(context, {.avatar = own_avatar(), .nickname = "After"});
    time.settle();
    EXPECT_EQ(server.profile(ada)["nickname"], "After");
    EXPECT_THAT(server.profile(ada)["avatar"].get<std::string>(), testing::StartsWith(server.base_url()));
}

TEST_F(AvatarUploadTest, AFailureChangesNothing) {
    const std::string before = own_avatar();
    server.inject({.path = UPLOAD, .status = 413});
    pick(picture);
    time.settle();
    EXPECT_EQ(message(), "Avatar upload failed.");
    EXPECT_EQ(outcome_shown("Avatar upload failed."), RED);
    snapshot("dashboard-avatar-refusal");

    // This file fails for a reason of its own, with a different message. Its line has to replace
    // the one from the refusal before it, so the earlier text is looked for and must be gone.
    write_file(home_dir() / "broken.png", "no picture");
    pick(home_dir() / "broken.png");
    time.settle();
    EXPECT_EQ(message(), "Unexpected error during upload");
    EXPECT_EQ(outcome_shown("Unexpected error during upload"), RED);
    EXPECT_EQ(outcome_shown("Avatar upload failed."), std::nullopt);
    EXPECT_EQ(title(), "Dashboard");
    EXPECT_EQ(own_avatar(), before);
    EXPECT_NE(table.player_img[0]->source(), picture);
}

TEST_F(AvatarUploadTest, OutlivesItsPopupsButNotItsSignIn) {
    // One injection holds both uploads of this test. The first is answered after its popups have
    // closed and still takes effect.
    server.inject({.path = UPLOAD, .hold = true, .times = 2});
    pick(picture);
    ASSERT_TRUE(server.await_requests(UPLOAD));
    close_popups();
    finish_held();
    EXPECT_EQ(table.player_img[0]->source(), picture);
    const std::string first = own_avatar();

    open_dashboard();
    pick(context.resources.avatar_path / avatar_files_default()[3]);
    ASSERT_TRUE(server.await_requests(UPLOAD, 2));
    // The second answer belongs to a sign-in that has ended, so the seat and the settings keep the
    // first picture.
    end_sign_in(context);
    finish_held();
    EXPECT_EQ(table.player_img[0]->source(), picture);
    EXPECT_EQ(own_avatar(), first);
}

class DeletionTest : public DashboardTest {
protected:
    static constexpr auto CANCEL = "/api/account/cancel/";

    DeletionTest() {
        open_dashboard();
        choose("Account");
        choose("Delete");
    }
};

TEST_F(DeletionTest, SendsTheChosenReasonWithARenewedTokenAndSignsOut) {
    // "No reason" is the caption of the current choice, and clicking it offers the others. The
    // request carries a code, not the caption: "Privacy concerns" is sent as "privacy_concern".
    choose("No reason");
    choose("Privacy concerns");
    expire_access_token();
    choose("Confirm");

    EXPECT_EQ(server.requests(CANCEL).at(0).json(), (Json{{"reason", "privacy_concern"},
                                                          {"platform", "linux"},
                                                          {"app_version", context.installation.APP_VERSION},
                                                          {"locale", "en"}}));
    // The old credentials now get a 401, which shows that the deletion took effect on the server
    // and not just in the client.
    EXPECT_EQ(server.call("POST", "/api/login/", {{"email", ada.email}, {"password", ada.password}}).status,
              401);
    EXPECT_THAT(sign_outs, ElementsAre(true));
    EXPECT_EQ(message(), "Account deleted...");
    EXPECT_EQ(top_popup(), nullptr);
}

TEST_F(DeletionTest, StaysSignedInUnlessTheServerAgrees) {
    // One round gets an error status and the other loses the connection without an answer. Both
    // leave the dialog usable, so Confirm can be pressed again, and the two rounds account for the
    // two requests counted below; Cancel adds none.
    for (const Fault& fault : {Fault{.path = CANCEL, .status = 500}, Fault{.path = CANCEL, .drop = true}}) {
        server.inject(fault);
        choose("Confirm");
        EXPECT_TRUE(shows("Failed to delete the account."));
        choose("OK");
    }
    choose("Cancel");
    EXPECT_EQ(title(), "Dashboard");
    EXPECT_THAT(server.requests(CANCEL), SizeIs(2));
    EXPECT_THAT(sign_outs, IsEmpty());
}

TEST_F(DeletionTest, IsSentOnceAndSignsOutAfterItsPopupsHaveClosed) {
    start_held("Confirm", CANCEL);
    // start_held has already let the button's interval pass, so this press is accepted as a click.
    // Only the request still under way can keep it from sending a second one.
    click("Confirm");
    close_popups();
    EXPECT_THAT(sign_outs, IsEmpty());
    finish_held();
    EXPECT_THAT(server.requests(CANCEL), SizeIs(1));
    EXPECT_THAT(sign_outs, ElementsAre(true));
    EXPECT_EQ(message(), "Account deleted...");
}

TEST_F(DashboardTest, FeedbackIsCheckedTrimmedAndSentOnce) {
    constexpr auto FEEDBACK = "/api/feedback/";
    open_dashboard();
    choose("Feedback");
    ASSERT_THAT(window.modals(), SizeIs(1));
    // The second input is the message; the first is the subject, which already reads "Feedback
    // from Ada". Whitespace and line breaks alone count as empty.
    ui::TextInput& text = *all<ui::TextInput>().at(1);
    text.set_text(" \n ");
    choose("Confirm");
    EXPECT_EQ(message(), "Subject and message cannot be empty.");
    EXPECT_THAT(texts(*top_popup()), testing::Contains("Subject and message cannot be empty."));

    // Only the ends are trimmed: the line break inside the message reaches the server.
    text.set_text(" Nice\ngame \n");
    start_held("Confirm", FEEDBACK);
    click("Confirm");
    finish_held();
    ASSERT_THAT(server.requests(FEEDBACK), SizeIs(1));
    EXPECT_EQ(server.requests(FEEDBACK)[0].json(), (Json{{"language", "en"},
                                                         {"subject", "Feedback from Ada"},
                                                         {"message", "Nice\ngame"},
                                                         {"app_ver", context.installation.APP_VERSION},
                                                         {"platform", "linux"}}));
    EXPECT_EQ(message(), "Thank you for your feedback! ");
    EXPECT_EQ(top_popup(), nullptr);

    // The untouched form passes the check for empty fields. Unlike a refusal by that check, a
    // failed submission closes the form, and the HTML body is not shown.
    server.inject({.path = FEEDBACK, .status = 502, .body = "<html>"});
    open_dashboard();
    choose("Feedback");
    choose("Confirm");
    EXPECT_EQ(message(), "Feedback submission failed. ");
    EXPECT_EQ(top_popup(), nullptr);
}

TEST_F(DashboardTest, TheFeedbackFormShowsItsRefusalInsideInBothLanguagesAndAtBothSizes) {
    constexpr Bilingual REFUSAL{"Subject and message cannot be empty.", "主题和内容不能为空。"};
    for (const ui::Size size : {ui::Size{800, 600}, ui::Size{1920, 1080}}) {
        for (const Language language : {Language::ENG, Language::CHN}) {
            const std::string name =
                fmt::format("feedback-refusal-{}-{}", size.width, language_name(language));
            resize(size);
            table.update_ui();
            use_language(language);
            // Opening the dashboard takes over the profile's language, so without this the program
            // would switch back before the form is shown.
            server.set_profile(ada, {{"language", language_code(language)}});
            open_dashboard();
            choose(Bilingual{"Feedback", "反馈意见"}(language));
            all<ui::TextInput>().at(0)->set_text("  ");
            choose(Bilingual{"Confirm", "确定"}(language));

            const std::string refusal = REFUSAL(language);
            EXPECT_EQ(message(), refusal) << name;
            EXPECT_THAT(texts(*top_popup()), testing::Contains(refusal)) << name;
            const ui::Label* line = find(refusal);
            ASSERT_NE(line, nullptr) << name;
            // Equal texts mean that nothing was cut off. The comparisons below allow the text to
            // exceed its rect by no more than the small margin of grown(2).
            EXPECT_EQ(line->shown_text(), refusal) << name;
            EXPECT_EQ(line->color(), RED) << name;
            const ui::Rect room = line->rect().grown(2);
            EXPECT_LE(line->text_rect().width, room.width) << name;
            EXPECT_LE(line->text_rect().height, room.height) << name;
            snapshot(name);
            close_popups();
        }
    }
}

class PasswordChangeTest : public DashboardTest {
protected:
    static constexpr auto CHANGE = "/api/auth/change_password_app/";

    PasswordChangeTest() {
        open_dashboard();
        choose("Change Password");
    }

    void enter(const std::string& current, const std::string& wanted, const std::string& confirmation) {
        const auto inputs = all<ui::TextInput>();
        // The inputs stand in the order of the parameters, so moving a field in the dialog would
        // send the texts to the wrong places.
        for (int index = 0; const auto& text : {current, wanted, confirmation})
            inputs.at(index++)->set_text(text);
    }
};

TEST_F(PasswordChangeTest, ChecksTheEntriesBeforeSending) {
    enter(ada.password, "  ", "  ");
    choose("Confirm");
    EXPECT_TRUE(find("All fields are required."));
    enter(ada.password, "battery staple", "battery stable");
    choose("Confirm");
    EXPECT_TRUE(find("New password and confirmation do not match."));
    // The two new entries still differ here, yet the ended sign-in is what gets reported, so it is
    // checked before they are compared.
    end_sign_in(context);
    choose("Confirm");
    EXPECT_TRUE(shows("You have been logged out."));
    snapshot("dashboard-password-refusal");
    EXPECT_THAT(server.requests(CHANGE), IsEmpty());
}

TEST_F(PasswordChangeTest, ARefusalIsShownAndNeverTakenForASuccess) {
    // No fault is injected for this one: the server itself compares the current password.
    enter("wrong", "battery staple", "battery staple");
    choose("Confirm");
    EXPECT_TRUE(find("The current password is wrong."));

    // The status alone does not decide. A 200 with "ok" false or with an empty object is a
    // refusal, and so is a 403 with "ok" true. The text comes from "message", from a plain "error"
    // or from the first entry of "non_field_errors"; with none of these, the general text is
    // shown. The form stays open each time, so the next round can press Confirm again.
    const std::tuple<int, const char*, const char*> refusals[]{
        {400, R"({"message": "Too short"})", "Too short"},
        {200, R"({"ok": false, "message": "Too common"})", "Too common"},
        {200, "{}", "Password change failed."},
        {400, R"({"error": {"non_field_errors": ["First", "Second"]}})", "First"},
        {400, R"({"error": {"non_field_errors": []}})", "Password change failed."},
        {403, R"({"ok": true, "error": "Locked"})", "Locked"},
        {502, "<html>", "Password change failed."}};
    for (const auto& [status, body, text] : refusals) {
        server.inject({.path = CHANGE, .status = status, .body = body});
        choose("Confirm");
        EXPECT_TRUE(find(text)) << body;
    }
    EXPECT_THAT(sign_outs, IsEmpty());

    // A 200 with a message and no "ok" at all does count as a success, in contrast to the bare
    // "{}" above.
    server.inject({.path = CHANGE, .status = 200, .body = R"({"message": "Done"})"});
    choose("Confirm");
    EXPECT_THAT(sign_outs, ElementsAre(false));
    EXPECT_EQ(top_popup(), nullptr);
}

TEST_F(PasswordChangeTest, SendsTrimmedEntriesOnceAndSignsOutAfterClosing) {
    // Created before anything is typed, so that the check at the end covers the whole change: no
    // part of the new password may reach the log.
    const LogCapture log;
    enter(ada.password, " battery staple", "battery staple ");
    start_held("Confirm", CHANGE);
    click("Confirm");
    // The form is closed while its request is held; the answer must still sign out and leave its
    // message on the table.
    click("Close");
    finish_held();

    EXPECT_THAT(server.requests(CHANGE), SizeIs(1));
    EXPECT_EQ(
        server.call("POST", "/api/login/", {{"email", ada.email}, {"password", "battery staple"}}).status,
        200);
    EXPECT_THAT(sign_outs, ElementsAre(false));
    EXPECT_EQ(message(), "Password changed successfully. Please log in again.");
    EXPECT_THAT(log.text(), Not(HasSubstr("battery")));
}

TEST_F(DashboardTest, AnAccountWithoutAPasswordIsMailedALink) {
    constexpr auto RESET = "/auth/password-reset/";
    // A null password turns Ada into an account that signs in by other means. The client learns
    // this as the dashboard opens, and the button then reads "Set Password".
    server.set_profile(ada, {{"password", nullptr}});
    open_dashboard();
    EXPECT_EQ(context.account.LOGGED_IN_METHOD, LoginMethod::oauth);

    // Even a 204, normally a success, is treated as a failure here, just like a dropped
    // connection. Neither may sign the user out, since no mail has gone out.
    for (const Fault& fault : {Fault{.path = RESET, .status = 204}, Fault{.path = RESET, .drop = true}}) {
        server.inject(fault);
        choose("Set Password");
        EXPECT_TRUE(shows("Failed to send email for setting password."));
        choose("OK");
    }
    EXPECT_THAT(sign_outs, IsEmpty());

    choose("Set Password");
    snapshot("dashboard-link-sent");
    EXPECT_TRUE(shows("A link to set your password has been sent"));
    EXPECT_THAT(window.modals(), SizeIs(1));
    EXPECT_THAT(sign_outs, ElementsAre(false));
    EXPECT_THAT(server.mails(), ElementsAre(HasSubstr(ada.email)));
    EXPECT_EQ(server.requests(RESET).back().json(), (Json{{"email", ada.email}, {"language", "en"}}));
    // The request names the account by its mail address and carries no token.
    EXPECT_EQ(server.requests(RESET).back().header("Authorization"), std::nullopt);
}

}  // namespace
}  // namespace varnok::test
