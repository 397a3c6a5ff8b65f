#pragma once

namespace varnok::ui {

/// The seconds within which the controls take a second press for a slip of the finger.
inline constexpr double REPEAT_INTERVAL = 0.15;

}  // namespace varnok::ui
