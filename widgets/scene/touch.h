#pragma once

#include "widgets/scene/geometry.h"

namespace varnok::ui {

/// The left mouse button or a finger, in the coordinates of the receiving widget's `rect()`.
struct Touch {
    Point pos;
    Point start;                 ///< Where the press began.
    bool is_double_tap = false;  ///< A fast second click, which is a press like any other.
    bool shift = false;
};

}  // namespace varnok::ui
