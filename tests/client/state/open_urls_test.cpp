#include "client/state/open_urls.h"

#include <fcntl.h>

#include "common/files.h"
#include "tests/support/client/fake_hosts.h"
#include "tests/support/client/test_context.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/main/sandbox.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const std::string PAGE = "https://ada:secret@site.test:8443/how?state=secret&q=$(id);'x y'";

class OpenUrls : public test::ContextTest {
protected:
    const test::LogCapture log;
};

TEST_F(OpenUrls, TheDesktopOpenerGetsOneArgumentACleanEnvironmentAndNoOpenFile) {
    test::stub_command("xdg-open", R"([ -e /proc/$$/fd/77 ] && leak=yes
        echo "$#|$1|$DISPLAY|$LD_LIBRARY_PATH$GTK_PATH$leak" >"$HOME/seen" && mv "$HOME/seen" "$HOME/opened")");
    setenv("DISPLAY", ":7", 1);
    setenv("LD_LIBRARY_PATH", "/private", 1);
    setenv("GTK_PATH", "/private", 1);
    ASSERT_EQ(dup2(STDERR_FILENO, 77), 77);

    EXPECT_EQ(open_urls(context, PAGE), OpenResult::opened);
    ASSERT_TRUE(test::eventually([] { return exists(test::home_dir() / "opened"); }));
    EXPECT_EQ(read_file(test::home_dir() / "opened"), "1|" + PAGE + "|:7|\n");
    EXPECT_THAT(messages, ElementsAre("Opening link ..."));
    EXPECT_THAT(log.text(), HasSubstr("Opening webpage: https://site.test:8443\n"));
    EXPECT_THAT(log.text(), Not(HasSubstr("secret")));
}

TEST_F(OpenUrls, NothingButAnAbsoluteWebAddressIsOpened) {
    capture_web_pages();
    for (const char* address :
         {"", "--help", "/etc/passwd", "file:///etc/passwd", "javascript:alert(1)", "site.test/a",
          "https:///a", "http:site.test", " https://site.test", "https://site.test/\n"})
        EXPECT_EQ(open_urls(context, address), OpenResult::refused) << address;
    EXPECT_THAT(opened_pages, IsEmpty());
    EXPECT_THAT(messages, IsEmpty());
}

TEST_F(OpenUrls, TheSystemBrowserStandsInForAMissingOrBrokenOpener) {
    setenv("PATH", test::home_dir().c_str(), 1);
    context.host.system_browser = [](const std::string&) { return false; };
    EXPECT_EQ(failure_text(open_urls(context, PAGE)), "Could not open browser automatically.");
    EXPECT_THAT(log.text(), Not(HasSubstr("xdg-open")));

    test::write_file(test::home_dir() / "xdg-open", "#!/no/such/shell\n");
    permissions(test::home_dir() / "xdg-open", std::filesystem::perms::owner_all);
    context.host.system_browser = [](const std::string&) -> bool { throw std::runtime_error("no display"); };
    EXPECT_EQ(failure_text(open_urls(context, PAGE)), "Failed to open browser.");
    EXPECT_THAT(log.text(), HasSubstr("xdg-open failed: "));
    EXPECT_THAT(log.text(), Not(HasSubstr("secret")));
}

TEST_F(OpenUrls, AMobileSystemOpensThePageItselfOrNotAtAll) {
    const auto check = [this](auto system) {
        context.host = system.host();
        context.host.system_browser = [](const std::string&) { return true; };
        EXPECT_EQ(open_urls(context, PAGE), OpenResult::opened);
        system.is_broken = true;
        EXPECT_EQ(open_urls(context, PAGE), OpenResult::failed);
        EXPECT_THAT(system.opened, ElementsAre(PAGE));
    };
    check(test::FakeAndroid());
    check(test::FakeIos());
}

TEST(OpenerEnvironment, GetsAPathAndAHomeOnlyWhereThereAreNone) {
    setenv("PATH", "", 1);
    EXPECT_EQ(clean_env_for_external_gui().at("PATH"), "");
    EXPECT_EQ(clean_env_for_external_gui().at("HOME"), test::home_dir());
    unsetenv("PATH");
    unsetenv("HOME");
    EXPECT_EQ(clean_env_for_external_gui().at("PATH"), "/usr/bin:/bin");
    EXPECT_THAT(clean_env_for_external_gui().at("HOME"), testing::StartsWith("/"));
}

}  // namespace
}  // namespace varnok
