/*
 * Keeps one number, the scroll offset, and derives the rest from it: where the content is drawn,
 * where the thumb sits and how far a drag has come. Wheel, drag and scroll_to all end in
 * set_offset, which clamps and asks for a layout. Vertical coordinates grow upwards, so a larger
 * offset lifts the content. Moves are measured from what begin_drag stored, so it has to run
 * before them.
 */
#include "widgets/scene/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "widgets/scene/axis.h"

namespace varnok::ui {
namespace {

/// How far a press must move before it scrolls rather than clicks.
constexpr double DRAG_THRESHOLD = 12;
constexpr double MIN_THUMB_LENGTH = 20;
constexpr double MIN_BAR_REACH = 10;
constexpr Color THUMB{0.7, 0.7, 0.7, 0.8};

}  // namespace

ScrollView::ScrollView(const Options& options)
    : Widget(placement_of(options)), bar_width_(options.bar_width) {
    clip_children();
    set_foreground([this](Canvas& canvas) {
        if (max_offset() > 0) canvas.fill_rect(thumb(), THUMB, bar_width_ / 2);
    });
}

double ScrollView::offset() const {
    // The content may have shrunk since offset_ was stored, so the limit is applied again on
    // reading.
    return std::min(offset_, max_offset());
}

double ScrollView::max_offset() const {
    return children().empty() ? 0 : std::max(0.0, children().front()->height() - height());
}

void ScrollView::set_offset(double offset) {
    offset_ = std::clamp(offset, 0.0, max_offset());
    request_layout();
}

void ScrollView::scroll_to(const Widget& descendant) {
    const Rect view = window_rect();
    const Rect wanted = descendant.window_rect();
    if (wanted.top() > view.top()) {
        set_offset(offset() - (wanted.top() - view.top()));
    } else if (wanted.y < view.y) {
        set_offset(offset() + (view.y - wanted.y));
    }
}

void ScrollView::do_layout() {
    for (const Children all = children(); const auto& child : all) {
        child->set_rect({0, 0, wish_x(*child).length_in(width()), wish_y(*child).length_in(height())});
    }
    offset_ = offset();
    update();
}

Point ScrollView::child_origin() const {
    const double content_height = children().empty() ? 0 : children().front()->height();
    return {x(), top() - content_height + offset()};
}

Rect ScrollView::thumb() const {
    // A view 100 high over content 400 high gives 100 * 100 / 400 = 25, and the thumb travels the
    // other 75. Needs max_offset() above 0, as the travel is divided by it.
    const double in_proportion = height() * height() / (height() + max_offset());
    const double length = std::max(in_proportion, std::min(MIN_THUMB_LENGTH, height() / 2));
    const double travelled = (height() - length) * offset() / max_offset();
    return {right() - bar_width_, top() - travelled - length, bar_width_, length};
}

/// The content follows the pointer, unless the press began on the bar: then the thumb does.
void ScrollView::begin_drag(const Touch& touch) {
    const bool on_bar = touch.start.x >= right() - std::max(bar_width_, MIN_BAR_REACH);
    drag_start_offset_ = offset();
    // For a view of 100 over content of 400 the factor is -300 / 75 = -4: pulling the thumb down
    // by 10 adds 40 to the offset.
    drag_factor_ = on_bar ? -max_offset() / (height() - thumb().height) : 1;
}

bool ScrollView::on_touch_down(const Touch& touch) {
    // In a view without height the thumb has no room to travel, and begin_drag would divide by
    // zero.
    if (max_offset() <= 0 || height() <= 0) return false;
    begin_drag(touch);
    return true;
}

bool ScrollView::steals_touch(const Touch& touch) {
    return std::abs(touch.pos.y - touch.start.y) >= DRAG_THRESHOLD && on_touch_down(touch);
}

void ScrollView::on_touch_move(const Touch& touch) {
    set_offset(drag_start_offset_ + (touch.pos.y - touch.start.y) * drag_factor_);
}

bool ScrollView::on_scroll(double distance) {
    set_offset(offset() - distance);
    return max_offset() > 0;
}

}  // namespace varnok::ui
