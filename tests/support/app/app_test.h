#pragma once

#include <optional>

#include "client/shell/varnok_app.h"
#include "client/table/single_player_screen.h"
#include "tests/support/client/test_context.h"

namespace varnok::test {

/// Saves the settings of somebody who has played before, so that there is no first run and no tour.
void save_returning_player(Language language = Language::ENG);

/// Stores the tokens as an earlier run would have left them.
void store_sign_in(const Account& account);

/// The fixture that runs the whole application in this process, on virtual time, with a `FakeAudio`.
class AppTest : public testing::Test, public WithVirtualTime {
protected:
    AppTest();

    /// Ends the running application, if any, and starts one from what HOME holds. It shows the splash screen.
    void launch();
    /// Lets time pass until the table has slid in.
    void await_table();
    /// Both, as a returning player unless there are settings already.
    void start();
    void quit();

    Context& context() { return app->context; }
    GameScreen& table() { return app->features.game_app()->root; }

    bool has_audio_device = true;
    AudioLog audio;
    std::optional<VarnokApp> app;
    std::optional<UiDriver> user;
};

class OnlineAppTest : public WithServer, public AppTest {};

}  // namespace varnok::test
