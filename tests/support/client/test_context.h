#pragma once

#include <gmock/gmock.h>

#include "client/state/context.h"
#include "tests/support/client/fake_audio.h"
#include "tests/support/server/local_server.h"
#include "tests/support/ui/ui_test.h"

namespace varnok::test {

/// A real context in the test's HOME, with the sounds loaded into a `FakeAudio` and the game's fonts in
/// place. It needs a `ui::VirtualTime` that outlives it, and it is online if a server's settings were
/// exported first.
struct TestContext {
    TestContext();

    /// Stores the account's tokens and runs the account check to its end, with presence connected.
    void sign_in(const Account& account, ui::VirtualTime& time);

    /// Switches the settings record, the language in force and all texts.
    void use_language(Language language);

    /// From now on, keeps the web pages that the client opens in `opened_pages`, and starts no program.
    void capture_web_pages();

    AudioLog audio;
    std::vector<std::string>
        messages;  ///< What `Hooks::show_message` got, unless the test connects it itself.
    std::vector<std::string> opened_pages;
    Context context;
};

/// A local server that the contexts made afterwards talk to.
struct WithServer {
    WithServer() { server.export_settings(); }

    LocalServer server;
};

struct WithVirtualTime {
    ui::VirtualTime time;
};

/// The fixture with `time` and an offline `context`.
class ContextTest : public testing::Test, public WithVirtualTime, public TestContext {};

/// The same with a `server`, and online.
class OnlineContextTest : public WithServer, public ContextTest {};

/// The fixture with `time`, an offline `context`, an empty `window` in the theme's colour, and a user at it.
class ClientUiTest : public UiTest, public TestContext {
protected:
    ClientUiTest();
    /// Removes the widgets while the context that they refer to still exists.
    ~ClientUiTest() override;

    /// Resizes the window, and the metrics with it.
    void resize(ui::Size size);
};

class OnlineClientUiTest : public WithServer, public ClientUiTest {};

}  // namespace varnok::test
