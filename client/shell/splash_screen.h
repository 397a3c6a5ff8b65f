#pragma once

#include "client/state/state.h"
#include "widgets/scene/image.h"
#include "widgets/scene/screen_manager.h"

namespace varnok {

/// What shows while the account is checked: the site's address, the animated logo, and whether there is a
/// network.
class SplashScreen : public ui::Screen {
public:
    /// Throws when the logo is missing.
    SplashScreen(const State& state, std::string name);

    ui::Image* logo_splash;
};

}  // namespace varnok
