#include "widgets/scene/drop_down.h"

#include <algorithm>

#include "widgets/scene/shapes.h"

namespace varnok::ui {
namespace {

/// Where a list of the `wanted` size goes, without leaving `room`.
Rect place_list(Size wanted, const Rect& anchor, const Rect& room) {
    const double width = std::min(wanted.width, room.width);
    const double x = std::max(room.x, std::min(anchor.center().x - width / 2, room.right() - width));

    const double below = anchor.y - room.y;
    const double above = room.top() - anchor.top();
    const bool hangs = below >= wanted.height || below >= above;
    const double height = std::max(0.0, std::min(wanted.height, hangs ? below : above));
    return {x, hangs ? anchor.y - height : anchor.top(), width, height};
}

}  // namespace

DropDown::DropDown()
    : ModalView({.overlay_color = TRANSPARENT}),
      list_(add<ScrollView>({.size_hint = FIXED})),
      rows_(list_.add<BoxLayout>({.size_hint = {1, NONE}, .orientation = VERTICAL, .fit_height = true})) {}

void DropDown::set_minimum_width(double width) {
    minimum_width_ = width;
    request_layout();
}

void DropDown::open_at(Widget& anchor) {
    if (!anchor.window()) return;
    anchor_ = anchor.weak_from_this();
    request_layout();
    open(*anchor.window());
}

void DropDown::do_layout() {
    const auto anchor = anchor_.lock();
    if (!anchor) return;
    const Size wanted{std::max(anchor->width(), minimum_width_), rows_.minimum_size().height};
    list_.set_rect(place_list(wanted, anchor->window_rect(), rect()));
    update();
}

void DropDown::paint(Canvas& canvas) {
    if (list_.height() > 0) fill_shadow(canvas, {list_.rect().moved({0, -2}), 2}, 0.3, 4);
}

bool DropDown::on_touch_down(const Touch& touch) {
    const auto anchor = anchor_.lock();
    if (anchor && anchor->window_rect().contains(touch.pos)) {
        on_anchor_press.emit();
    } else if (!list_.rect().contains(touch.pos)) {
        dismiss();
    }
    return true;
}

}  // namespace varnok::ui
