#pragma once

#include <exception>

#include "client/shell/features.h"
#include "client/shell/splash_screen.h"
#include "client/state/context.h"
#include "platform/envprep/envprep.h"
#include "widgets/scene/screen_manager.h"
#include "widgets/scene/window.h"

namespace varnok {

/// The application: one window that goes from the splash screen to the table, and its life-cycle.
/// It needs Qt's application object and somebody to turn the frame clock, so a test can run it on virtual
/// time.
class VarnokApp {
public:
    /// Settles the language on the first run, and builds the window with the splash screen.
    VarnokApp(State state, std::unique_ptr<AudioOutput> audio, const platform::GraphicsConfig& graphics = {});
    ~VarnokApp();

    /// Shows the window and checks in with the server. A second later the sounds load and the account is
    /// checked, and then the table slides in.
    void on_start();
    /// A mobile application goes to the background, and comes back.
    void on_pause();
    void on_resume();
    /// Ends every round, request, thread and sound. Closing the window does this; only the first call counts.
    void on_stop();

    /// Switches to the table, which is built the first time. A table that cannot be built ends the program as
    /// a failed start-up does: the window closes and `failure` says why.
    void load_gui_single();

    Context context;
    ui::Window window;
    ui::ScreenManager& sm;
    SplashScreen& splash_screen;
    Features features;
    /// What ended the program before its time, if anything did.
    std::exception_ptr failure;

private:
    void initialize_game_screen();
    void load_sounds_async();
    void on_window_resize(ui::Size size);
    void on_ws_kicked();
    void warn(const Bilingual& title, const Bilingual& message);
    void after(double seconds, std::function<void()> callback);

    bool is_stopped_ = false;
};

}  // namespace varnok
