/*
 * Checks how one mail leaves by each platform's road: a mailto link for iOS and the desktop, an
 * intent for Android. The senders are fakes that record what they are given, and a log capture
 * shows which road was taken. On Android the work is only queued, so the result of send_email and
 * the outcome of the task are checked separately.
 */
#include "panels/buddypanel/mail.h"

#include <gmock/gmock.h>

#include "tests/support/main/log_capture.h"

namespace varnok::panels {
namespace {

using platform::Platform;
using testing::ElementsAre;
using testing::HasSubstr;
using Action = MailIntent::Action;

// Each field holds characters that mean something in a link: '?' would start the headers, '&' the
// next header, '#' would cut the rest off. The Chinese character becomes its three UTF-8 bytes,
// %E4%B8%AD.
const Mail MAIL{.to_email = "a b@x.org?bcc=c@x.org", .subject = "#1 & 100%", .body = "中+\n&cc=d"};

struct FakeAndroid : AndroidMail {
    // Keeps the task instead of running it, so that a test decides when the UI thread gets to it.
    void run_on_ui_thread(std::function<void()> given) override { task = std::move(given); }
    bool resolve_activity(const MailIntent& intent) override { return taken.contains(intent.action); }
    void start_chooser(const MailIntent& intent, const std::string& title) override {
        EXPECT_EQ(title, "Send email with");
        started.push_back(intent);
    }

    std::function<void()> task;
    std::set<Action> taken;
    std::vector<MailIntent> started;
};

TEST(SendEmail, NoTextCanCutTheAddressOffOrAddAHeader) {
    // An unknown platform is expected to take the desktop road, just as Linux and Windows do.
    for (const Platform system : {Platform::Linux, Platform::Windows, Platform::Unknown, Platform::IOS}) {
        const test::LogCapture log;
        std::vector<std::string> opened;
        const MailHost host{.PLAT_FORM = system,
                            .ios_open_url = [&](const std::string& url) { opened.push_back("iOS " + url); },
                            .system_browser =
                                [&](const std::string& url) {
                                    opened.push_back("Desktop " + url);
                                    return true;
                                }};
        EXPECT_TRUE(send_email(host, MAIL));

        const std::string road = system == Platform::IOS ? "iOS" : "Desktop";
        EXPECT_THAT(opened, ElementsAre(road + " mailto:a%20b@x.org%3Fbcc%3Dc@x.org"
                                               "?subject=%231%20%26%20100%25&body=%E4%B8%AD%2B%0A%26cc%3Dd"));
        EXPECT_THAT(log.text(), HasSubstr("send_email() to " + MAIL.to_email + " \n"));
        EXPECT_THAT(log.text(), HasSubstr("Detected " + road + " platform for sending email"));
    }
}

TEST(SendEmail, AndroidPrefersAMailProgramToAnySender) {
    // SENDTO carries the address inside an escaped link, SEND carries it raw in a list; subject
    // and body stay unescaped in both.
    const MailIntent sendto{Action::SENDTO, "mailto:a%20b@x.org%3Fbcc%3Dc@x.org", "", {}, MAIL.subject,
                            MAIL.body};
    const MailIntent send{Action::SEND, "", "message/rfc822", {MAIL.to_email}, MAIL.subject, MAIL.body};
    const std::pair<std::set<Action>, std::vector<MailIntent>> cases[]{
        {{Action::SENDTO, Action::SEND}, {sendto}}, {{Action::SEND}, {send}}, {{}, {}}};

    for (const auto& [taken, expected] : cases) {
        const test::LogCapture log;
        FakeAndroid android;
        android.taken = taken;
        // The mail passed here is a temporary that is gone before the task runs, so the task must
        // hold its own copy.
        EXPECT_TRUE(send_email({.PLAT_FORM = Platform::Android, .android = &android}, Mail(MAIL)));
        EXPECT_TRUE(android.started.empty());

        android.task();
        EXPECT_EQ(android.started, expected);
        // A missing mail program shows up only in the log, as send_email has already returned true
        // by then.
        EXPECT_EQ(testing::Value(log.text(), HasSubstr("No email app found on Android device")),
                  taken.empty());
    }
}

TEST(SendEmail, ARoadThatIsMissingOrDeclinesIsAFailure) {
    const test::LogCapture log;
    for (const Platform system : {Platform::Linux, Platform::IOS, Platform::Android}) {
        // No sender is set in the host, so each of these roads has nothing to call and must report
        // false instead of crashing.
        EXPECT_FALSE(send_email({.PLAT_FORM = system}, MAIL));
    }
    EXPECT_THAT(log.text(), HasSubstr("Android send failed: "));
    EXPECT_FALSE(send_email({.system_browser = [](const std::string&) { return false; }}, MAIL));
}

}  // namespace
}  // namespace varnok::panels
