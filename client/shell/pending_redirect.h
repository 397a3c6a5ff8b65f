#pragma once

#include "client/state/context.h"

namespace varnok {

/// While a mobile Google sign-in waits: takes a redirect that the platform left while the application was in
/// the background, and hands it to `Hooks::on_deep_link_url` on the next frame. An error goes to standard
/// output.
void resume_pending_redirect(Context& context);

}  // namespace varnok
