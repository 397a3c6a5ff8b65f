/*
 * Builds a client context on fake audio and drives it to the state a test needs: signed in, in
 * another language, or with web pages captured. The UI fixture adds a window to it and takes both
 * down in a fixed order.
 */
#include "tests/support/client/test_context.h"

#include "client/state/account_refresh.h"
#include "client/state/gui_language.h"
#include "widgets/scene/fonts.h"

namespace varnok::test {
namespace {

// Called while the members are being initialized, so that the application exists before the state
// is loaded and the context is built.
State state_with_application() {
    ensure_application();
    return load_state();
}

}  // namespace

TestContext::TestContext() : context(state_with_application(), std::make_unique<FakeAudio>(audio)) {
    ui::register_default_font(context.resources.font_regular, context.resources.font_bold);
    context.sounds.load_sounds();
    context.hooks.show_message = [this](const std::string& text) { messages.push_back(text); };
}

void TestContext::sign_in(const Account& account, ui::VirtualTime& time) {
    context.token_manager.save_tokens(account.access_token, account.refresh_token);
    // Shared with the callback, which may still be held somewhere when this function has left by
    // an exception.
    const auto done = std::make_shared<bool>(false);
    check_user_info(context, [done] { *done = true; });
    if (!time.run_until([done] { return *done; })) throw std::runtime_error("The account check never ended");
    // Or its requests would turn up in the midst of the test's own.
    if (!eventually([this] { return context.ws_mgr.is_connected(); }))
        throw std::runtime_error("Presence never connected");
}

void TestContext::use_language(Language language) {
    context.settings.params.language = language;
    load_language(context, language, /*is_initialization=*/true);
}

void TestContext::capture_web_pages() {
    context.host.PLAT_FORM = platform::Platform::Unknown;
    context.host.system_browser = [this](const std::string& url) {
        opened_pages.push_back(url);
        // Reports the page as opened.
        return true;
    };
}

ClientUiTest::ClientUiTest() {
    window.set_clear_color(context.theme.background_color);
}

// The `TestContext` base is destroyed before `UiTest`, so widgets left in the window would outlive
// their context.
ClientUiTest::~ClientUiTest() {
    context.shut_down();
    while (!window.modals().empty()) window.modals().back()->dismiss();
    root.clear_widgets();
    time.advance(0);
}

void ClientUiTest::resize(ui::Size size) {
    context.metrics = TableMetrics(context.metrics.base, {size.width, size.height});
    UiDriver::resize(size);
}

}  // namespace varnok::test
