/*
 * Starts and stops the whole application for a test. Settings and tokens are written first,
 * because `launch` reads its state from storage, and then `await_table` moves virtual time on.
 */
#include "tests/support/app/app_test.h"

namespace varnok::test {

void save_returning_player(Language language) {
    const platform::SaveFiles files;
    // Starts from the stored record, so that settings other than these two keep their values.
    Json record = files.load_params(Json::object());
    record["first_time_run"] = false;
    record["language"] = language_name(language);
    files.save_params(record);
}

void store_sign_in(const Account& account) {
    services::make_token_storage()->save({account.access_token, account.refresh_token});
}

AppTest::AppTest() {
    ensure_application();
}

void AppTest::launch() {
    quit();
    State state = load_state();
    state.device.NO_AUDIO_DRIVER = !has_audio_device;
    app.emplace(std::move(state), std::make_unique<FakeAudio>(audio));
    app->on_start();
    user.emplace(app->window, time);
}

void AppTest::await_table() {
    if (!time.run_until([this] { return app->sm.current() == "single_player" && !app->sm.is_sliding(); }, 10))
        throw std::runtime_error("The table never appeared");
}

void AppTest::start() {
    if (!exists(platform::SaveFiles().params_path())) save_returning_player();
    launch();
    await_table();
}

void AppTest::quit() {
    // The driver holds on to the application's window, so it goes first.
    user.reset();
    app.reset();
}

}  // namespace varnok::test
