/*
 * Runs the tests with a listener that gives each one an empty home directory and the same
 * environment. The constructor prepares the environment once and records it, and after each test
 * it is put back from that record.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

/// Gives each test the surroundings that sandbox.h describes.
class Sandbox : public testing::EmptyTestEventListener {
public:
    Sandbox() {
        for (const char* name :
             {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_SESSION_TYPE", "DISPLAY",
              "WAYLAND_DISPLAY", "APPIMAGE", "LANGUAGE", "LC_ALL", "SSL_CERT_FILE", "http_proxy",
              "https_proxy", "all_proxy", "HTTP_PROXY", "HTTPS_PROXY", "ALL_PROXY"})
            unsetenv(name);
        setenv("LANG", "C.UTF-8", 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // Nothing listens on port 1.
        setenv("VARNOK_WEB_BASE", "http://127.0.0.1:1", 1);
        setenv("VARNOK_OAUTH_BASE", "http://127.0.0.1:1", 1);
        setenv("VARNOK_PROBE", "127.0.0.1:1", 1);
        // Taken after the changes above, so that restoring brings back the prepared environment.
        for (char** entry = environ; *entry; ++entry) environment_.emplace_back(*entry);
    }

private:
    // Comes before the fixture is constructed, so fixtures can already use HOME in their
    // constructors.
    void OnTestStart(const testing::TestInfo&) override {
        home_ = std::filesystem::temp_directory_path() / "varnok-test-XXXXXX";
        // Replaces the six X in `home_` itself with the unique ending.
        if (!mkdtemp(home_.data())) throw std::system_error(errno, std::generic_category(), home_);
        setenv("HOME", home_.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", home_.c_str(), 1);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        std::error_code ignored;
        // Leftovers that cannot be removed do not fail the run.
        std::filesystem::remove_all(home_, ignored);
        // Also drops variables that the test has added.
        clearenv();
        for (const std::string& entry : environment_) {
            // Splits at the first equals sign: "A=b=c" sets A to "b=c".
            const std::size_t equals = entry.find('=');
            setenv(entry.substr(0, equals).c_str(), entry.substr(equals + 1).c_str(), 1);
        }
    }

    std::vector<std::string> environment_;
    std::string home_;
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership.
    testing::UnitTest::GetInstance()->listeners().Append(new Sandbox);
    return RUN_ALL_TESTS();
}
