/*
 * Joins rectangles and cuts margins out of them.
 */
#include "widgets/scene/geometry.h"

#include <algorithm>

namespace varnok::ui {

Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double bottom = std::min(y, other.y);
    return {left, bottom, std::max(right(), other.right()) - left, std::max(top(), other.top()) - bottom};
}

// A margin larger than the rectangle leaves zero size, yet still moves the corner: width 10 with
// padding 8 gives width 0 at x + 8.
Rect Padding::inside(const Rect& outer) const {
    return {outer.x + left, outer.y + bottom, std::max(0.0, outer.width - horizontal()),
            std::max(0.0, outer.height - vertical())};
}

}  // namespace varnok::ui
