#pragma once

#include <functional>
#include <string_view>

namespace varnok::ui {

/// Runs `action` where nobody is left to catch: an exception is logged as a failure of `what`.
/// Returns whether `action` ran to its end.
bool run_logged(std::string_view what, const std::function<void()>& action);

}  // namespace varnok::ui
