#pragma once

#include <optional>

#include "client/account/dashboard/dashboard.h"
#include "client/account/oauth/google_sign_in.h"
#include "client/account/sign_in/account_session.h"
#include "client/help/guided_tour.h"
#include "client/round/round_sources.h"
#include "client/state/context.h"
#include "widgets/scene/screen_manager.h"
#include "widgets/scene/window.h"

namespace varnok {

class SinglePlayerScreen;

/// The one place where the client's folders are wired together: it owns what a feature keeps for the whole
/// run, and connects the context's hooks and the table's actions.
class Features {
public:
    /// When the window shows the splash screen. What is added to its root now lies above all screens.
    Features(Context& context, ui::Window& window);

    /// Builds the table screen, and connects whatever needs it.
    std::shared_ptr<ui::Screen> make_table(std::string name);

    /// Half a second after the table has appeared on the first run, and from the help popup.
    void start_tour();

    /// Shortly after the metrics have followed a change of the window's size.
    void update_ui();

    /// Ends rounds, replays and sign-in attempts, before the context shuts down.
    void stop();

    /// Null until the table has been built.
    SinglePlayerScreen* game_app() const { return game_app_; }

    /// The deck and the probe for the table that is yet to be built.
    RoundSources round_sources;
    AccountSession session;
    GoogleSignIn google_sign_in;

private:
    Context& context_;
    ui::Window& window_;
    GuidedTour tour_;
    std::optional<Dashboard> dashboard_;
    SinglePlayerScreen* game_app_ = nullptr;
};

}  // namespace varnok
