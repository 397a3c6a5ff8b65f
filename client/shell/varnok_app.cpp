/*
 * Takes a run from the splash screen to the table through callbacks on the frame clock. After a
 * wait come the account check and the game parameters, each of which starts the next step when it
 * is done, and the last step builds the table and switches to it. The sounds load beside this
 * chain, which does not wait for them. Stopping ends the features first and then the context that
 * they use.
 */
#include "client/shell/varnok_app.h"

#include <thread>

#include "client/dialogs/warning_popup.h"
#include "client/shell/check_in.h"
#include "client/shell/pending_redirect.h"
#include "client/state/account_refresh.h"
#include "client/state/gui_language.h"
#include "common/log.h"
#include "widgets/clock/run_logged.h"
#include "widgets/scene/fonts.h"

namespace varnok {
namespace {

constexpr const char* TABLE_SCREEN = "single_player";

constexpr std::chrono::milliseconds FIRST_RUN_PAUSE{500};
constexpr double SPLASH_WAIT = 1;
constexpr double SHORTLY = 0.1;
constexpr double TOUR_DELAY = 0.5;

constexpr Bilingual NO_AUDIO_TITLE{"Sound Device", "声音设备"};
constexpr Bilingual NO_AUDIO{"No audio device found. Sound effects are disabled.",
                             "未找到音频设备。音效已禁用。"};
constexpr Bilingual KICKED_TITLE{"Multiple Login", "多次登录"};
constexpr Bilingual KICKED{"You have been logged out due to \nlatest login from another device or browser.",
                           "你已被登出,因为你 \n已在其他设备或浏览器上登录。"};

// Clears and saves the flag in the parameters, so that the next start is not a first run.
// `IS_FIRST_TIME_RUN` is not assigned here: `load_gui_single` still reads it later to decide on
// the tour.
void settle_first_run_language(Context& context) {
    const Language language = detect_default_language(context.host);
    context.settings.params.first_time_run = false;
    context.settings.params.language = language;
    save_params(context.files, context.settings.params);
    APP_LOG(info, "First time run: detected system language as {0}. Set game language to {0}.",
            language_name(language));
    set_gui_language(context, language, /*is_initialization=*/true);
    std::this_thread::sleep_for(FIRST_RUN_PAUSE);
}

/// Does what must come before the window exists, and describes it.
ui::WindowOptions prepare_window(Context& context, const platform::GraphicsConfig& graphics) {
    ui::register_default_font(context.resources.font_regular, context.resources.font_bold);
    const ui::WindowOptions options{
        .title = context.texts.window_title,
        .size = context.device.IS_MOBILE ? ui::screen_size()
                                         : ui::Size{RUNNING_WINDOW_SIZE.width, RUNNING_WINDOW_SIZE.height},
        .clear_color = context.theme.background_color,
        .fullscreen = graphics.fullscreen,
        .borderless = graphics.borderless,
        .resizable = graphics.resizable,
        .maxfps = static_cast<double>(graphics.maxfps),
    };
    if (context.settings.IS_FIRST_TIME_RUN) settle_first_run_language(context);
    return options;
}

}  // namespace

// The order of the members matters. The context comes before the window, because `prepare_window`
// reads it and may change its language. The features come last, because they expect the splash
// screen to be in the window already.
VarnokApp::VarnokApp(State state, std::unique_ptr<AudioOutput> audio,
                     const platform::GraphicsConfig& graphics)
    : context(std::move(state), std::move(audio)),
      window(prepare_window(context, graphics)),
      sm(window.root().add<ui::ScreenManager>({.direction = ui::SlideDirection::UP})),
      splash_screen(sm.add_screen(ui::make<SplashScreen>(context, "splash"))),
      features(context, window) {
    window.set_icon(context.resources.icon_file);
    window.on_resize.connect(context.lifetime, [this](ui::Size size) { on_window_resize(size); });
    window.on_close.connect(context.lifetime, [this] { on_stop(); });
    context.hooks.on_ws_kicked = [this] { on_ws_kicked(); };
    // Fits the metrics to the size that the window starts with, without waiting for a resize.
    on_window_resize(window.size());
}

// Covers an application that is destroyed without its window having been closed.
VarnokApp::~VarnokApp() {
    on_stop();
}

void VarnokApp::on_start() {
    window.show();
    check_in(context);
    after(SPLASH_WAIT, [this] { initialize_game_screen(); });
}

void VarnokApp::on_pause() {
    context.ws_mgr.stop();
}

void VarnokApp::on_resume() {
    context.ws_mgr.start();
    resume_pending_redirect(context);
}

void VarnokApp::on_stop() {
    // The flag is set before the work begins, so a call made during the shutdown returns at once
    // as well.
    if (std::exchange(is_stopped_, true)) return;
    features.stop();
    context.shut_down();
    APP_LOG(info, "==== Bye! See you next time! ====");
}

// Every path leads to `show_table`. Offline, both requests are skipped; when the check leaves
// nobody signed in, only the game parameters are.
void VarnokApp::initialize_game_screen() {
    if (!context.device.NO_AUDIO_DRIVER) after(SHORTLY, [this] { load_sounds_async(); });

    // Captured by copy in the callbacks below, since they run after this method has returned.
    const auto show_table = [this] { after(SHORTLY, [this] { load_gui_single(); }); };
    if (!context.isConnected) return show_table();
    check_user_info(context, [this, show_table] {
        if (!context.account.IS_LOGGED_IN) return show_table();
        set_game_parameters(context, show_table);
    });
}

void VarnokApp::load_sounds_async() {
    Sounds& sounds = context.sounds;
    // The music file's name is copied into the job, so the worker does not read the settings while
    // they may be changing. `load_sounds` follows once the preloading is done.
    context.background.run(
        context.lifetime, [&sounds, music = context.settings.music_file] { sounds.preload_sounds(music); },
        [&sounds] { sounds.load_sounds(); });
}

void VarnokApp::load_gui_single() {
    if (sm.has_screen(TABLE_SCREEN)) {
        APP_LOG(info, "load_gui_single: SinglePlayerScreen already exists; just switching");
    } else {
        APP_LOG(info, "load_gui_single: creating SinglePlayerScreen");
        try {
            sm.add_screen(features.make_table(TABLE_SCREEN));
        } catch (const std::exception& error) {
            APP_LOG(err, "Cannot build the table: {}", error.what());
            // The exception is kept rather than thrown through the event loop. Closing the window
            // ends that loop, and `run_client` then throws it again.
            failure = std::current_exception();
            window.close();
            return;
        }
    }
    sm.set_current(TABLE_SCREEN);
    if (context.settings.IS_FIRST_TIME_RUN) after(TOUR_DELAY, [this] { features.start_tour(); });
    if (context.device.NO_AUDIO_DRIVER) warn(NO_AUDIO_TITLE, NO_AUDIO);
}

void VarnokApp::on_window_resize(ui::Size size) {
    // Starts from the base metrics each time, not from the sizes scaled for the previous window,
    // so successive resizes do not build on one another.
    context.metrics = TableMetrics(context.metrics.base, {size.width, size.height});
    // The first call comes from the constructor, so this update can run while the table does not
    // exist yet.
    after(SHORTLY, [this] { features.update_ui(); });
}

void VarnokApp::on_ws_kicked() {
    // An exception from the sign-out is caught and logged here, so the player still gets the
    // warning.
    ui::run_logged("Signing out", [this] { context.hooks.on_logout_success(/*account_deleted=*/false); });
    warn(KICKED_TITLE, KICKED);
}

void VarnokApp::warn(const Bilingual& title, const Bilingual& message) {
    open_warning_popup(context, window,
                       {.title = title(context.language()), .message = message(context.language())});
}

void VarnokApp::after(double seconds, std::function<void()> callback) {
    // The tie to the context's lifetime is what lets the callbacks in this class capture `this`.
    ui::frame_clock().schedule_once(context.lifetime, std::move(callback), seconds);
}

}  // namespace varnok
