/*
 * Runs the start-up check-in against a test server and verifies its two jobs, the version question
 * and then the installation ping, by the requests, the messages shown and the log. The runner
 * performs a job inside submit(), so the log text it notes beforehand shows what was finished
 * before that job began.
 */
#include "client/shell/check_in.h"

#include "tests/support/client/test_context.h"
#include "tests/support/main/log_capture.h"

namespace varnok {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Runs each job at once, on the thread that hands it in, and keeps what the log held at that moment.
class LogNotingRunner final : public ui::JobRunner {
public:
    // Keeps a reference, so the log must outlive the runner.
    explicit LogNotingRunner(const test::LogCapture& log) : JobRunner("LogNoting"), log_(log) {}

    std::vector<std::string> logs_at_start;

private:
    void submit(Task task) override {
        // Noted before the job is performed, so an entry holds what earlier jobs logged and
        // nothing of its own.
        logs_at_start.push_back(log_.text());
        perform(std::move(task));
    }

    const test::LogCapture& log_;
};

class CheckIn : public test::OnlineContextTest {
protected:
    void run() {
        // Makes index 1 the ping of the latest run, however often run() was called before.
        jobs.logs_at_start.clear();
        check_in(context, jobs);
        time.settle();
    }

    /// What the log held when the ping started.
    std::string log_at_ping() const { return jobs.logs_at_start.at(1); }

    // Declared before jobs, which refers to it: members are built in this order and destroyed in
    // reverse.
    const test::LogCapture log;
    LogNotingRunner jobs{log};
};

TEST_F(CheckIn, AsksForTheVersionAndThenReportsTheInstallationWithoutCredentials) {
    // With tokens stored, a missing Authorization header means that the ping leaves it out, not
    // that there was nothing to send.
    context.token_manager.save_tokens("access", "refresh");
    run();

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2);
    EXPECT_EQ(requests[0].path, "/version/");
    EXPECT_EQ(requests[1].method + ' ' + requests[1].path, "POST /api/ping/");
    EXPECT_EQ(requests[1].json(), context.files.load_install_meta());
    EXPECT_FALSE(requests[1].header("Authorization") || requests[1].header("Accept-Language"));
    EXPECT_EQ(log.text().find("warning"), std::string::npos);
    EXPECT_THAT(log_at_ping(), HasSubstr("App is up to date."));
    EXPECT_THAT(log.text(), HasSubstr("Install meta Pinged successfully."));
}

TEST_F(CheckIn, AnyDifferenceInTheFirstThreePartsIsANewVersion) {
    context.installation.APP_VERSION = "1.0.0";
    for (const char* answer : {"1.0.0.7", " 1.0.0\n", "", "1.0", "\u202e2.0 \u2069", "0.9.9.1\n"}) {
        server.inject({.path = "/version/", .status = 200, .body = answer});
        run();
    }
    // The server's text stands apart, so that no direction mark in it turns the rest of the sentence.
    EXPECT_THAT(messages,
                ElementsAre("Current version 1.0.0. A new version \u20681.0\u2069 is available, "
                            "download at the website.",
                            "Current version 1.0.0. A new version \u2068\u202e2.0 \u2069 is available, "
                            "download at the website.",
                            "Current version 1.0.0. A new version \u20680.9.9.1\u2069 is available, "
                            "download at the website."));
    EXPECT_EQ(context.notices.first_message(), messages.back());
    EXPECT_THAT(log_at_ping(), HasSubstr("info " + messages.back()));
}

TEST_F(CheckIn, FailuresAreOnlyLogged) {
    // Lasts for both runs, and its body must not be announced as a version. The ping faults are
    // used up in turn: the first run gets 201, which counts as a failure, and the second a dropped
    // connection.
    server.inject({.path = "/version/", .status = 404, .body = "9.9", .times = 2});
    server.inject({.path = "/api/ping/", .status = 201, .body = "made"});
    server.inject({.path = "/api/ping/", .drop = true});
    run();
    run();
    EXPECT_THAT(messages, IsEmpty());
    EXPECT_THAT(log.text(), ContainsRegex("warning Version check failed\\.\n[^\n]*"
                                          "warning Failed to Ping install meta: 201 made"));
    EXPECT_THAT(log.text(), HasSubstr("error Error: "));
}

TEST_F(CheckIn, DoesNothingOnceTheNetworkHasGone) {
    // The probe finds no listener on this port, while the test server stays reachable; its empty
    // request list shows that nothing was sent.
    context.deployment.probe.port = 1;
    run();
    EXPECT_THAT(server.requests(), IsEmpty());
    EXPECT_EQ(log.text(), "");
}

}  // namespace
}  // namespace varnok
