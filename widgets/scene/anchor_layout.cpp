/*
 * Places each child on its own inside the padded rectangle, with the same arithmetic for both
 * directions. Children do not push each other aside, so they may overlap, and their position hints
 * are not consulted.
 */
#include "widgets/scene/anchor_layout.h"

#include "widgets/scene/axis.h"

namespace varnok::ui {
namespace {

Span anchored(const Wish& wish, Span room, double anchor) {
    // The anchor divides the leftover room: a length of 40 in a room of 100 that starts at 10,
    // anchored at 0.5, starts at 40.
    const double length = wish.length_in(room.length);
    return {room.start + (room.length - length) * anchor, length};
}

}  // namespace

AnchorLayout::AnchorLayout(const Options& options)
    : Widget(placement_of(options)),
      anchor_x_(options.anchor_x),
      anchor_y_(options.anchor_y),
      padding_(options.padding) {}

void AnchorLayout::do_layout() {
    const Rect inner = padding_.inside(rect());
    for (const Children all = children(); const auto& child : all) {
        child->set_rect(rect_of(anchored(wish_x(*child), along_x(inner), fraction(anchor_x_)),
                                anchored(wish_y(*child), along_y(inner), fraction(anchor_y_))));
    }
}

}  // namespace varnok::ui
