/*
 * Finds the widgets under the mouse and sends them presses, moves, scrolling and hover changes. A
 * press goes to the topmost widget that accepts it, which then holds it: later moves and the
 * release go to that holder wherever the mouse is, until it is cancelled or an ancestor steals the
 * touch. The holder and the hovered widgets are kept as weak pointers, so the router keeps none of
 * them alive between events.
 */
#include "widgets/scene/pointer_router.h"

#include <algorithm>

#include "widgets/scene/scene_item.h"
#include "widgets/scene/window.h"

namespace varnok::ui {

void PointerRouter::collect(Widget& widget, Point pos, Widget::Children& found) {
    const bool inside = widget.rect_.contains(pos);
    // A point outside a widget rules out its children only if the widget clips them; otherwise
    // they may stick out and must still be searched.
    if (!widget.visible() || (!inside && widget.item_->clips_children())) return;
    const Point for_children = pos - widget.child_origin();
    for (auto child = widget.children_.rbegin(); child != widget.children_.rend(); ++child) {
        collect(**child, for_children, found);
    }
    if (inside) found.push_back(widget.shared_from_this());
}

Widget::Children PointerRouter::widgets_at(Point pos) const {
    window_.settle();
    Widget::Children found;
    collect(window_.top_layer(), pos, found);
    return found;
}

Touch PointerRouter::touch_for(const Widget& widget, Point pos) const {
    return {widget.from_window(pos), widget.from_window(press_.pos), press_.is_double_tap, press_.shift};
}

std::shared_ptr<Widget> PointerRouter::live_holder() {
    const auto holder = holder_.lock();
    // The item is asked, and not the widget, because Qt also counts an item as invisible when one
    // of its ancestors is hidden.
    if (holder && holder->window() && !holder->disabled() && holder->item_->isVisible()) return holder;
    cancel();
    return nullptr;
}

std::shared_ptr<Widget> PointerRouter::press(const Touch& touch) {
    cancel();
    // Stored before any widget is asked, because `touch_for` takes the press position, double tap
    // and shift from here.
    press_ = touch;
    for (const auto& widget : widgets_at(touch.pos)) {
        if (!widget->disabled() && widget->on_touch_down(touch_for(*widget, touch.pos))) {
            holder_ = widget;
            return widget;
        }
    }
    return nullptr;
}

void PointerRouter::move(Point pos) {
    auto holder = live_holder();
    if (!holder) return;
    for (Widget* above = holder->parent(); above; above = above->parent()) {
        if (above->steals_touch(touch_for(*above, pos))) {
            holder = above->shared_from_this();
            // `cancel` must run while `holder_` is still the old widget, and it empties `holder_`,
            // so the new holder is stored only afterwards. The thief then gets this same move.
            cancel();
            holder_ = holder;
            break;
        }
    }
    holder->on_touch_move(touch_for(*holder, pos));
}

void PointerRouter::release(Point pos) {
    const auto holder = live_holder();
    // Emptied before the callback, so that a `cancel` from within it does not also cancel the
    // touch that has just ended.
    holder_.reset();
    if (holder) holder->on_touch_up(touch_for(*holder, pos));
}

void PointerRouter::cancel() {
    if (const auto holder = std::exchange(holder_, {}).lock()) holder->on_touch_cancel();
}

void PointerRouter::scroll(Point pos, double distance) {
    for (const auto& widget : widgets_at(pos)) {
        if (!widget->disabled() && widget->on_scroll(distance)) return;
    }
}

void PointerRouter::set_hovered(Widget& widget, bool hovered) {
    if (std::exchange(widget.hovered_, hovered) != hovered) widget.on_hover_changed();
}

Widget::Children PointerRouter::hover(std::optional<Point> pos) {
    const Widget::Children now = pos ? widgets_at(*pos) : Widget::Children();
    // Widgets that were left hear of it before the new ones do. Those under the mouse both times
    // are not told again, as `set_hovered` reports only a change.
    for (const auto& earlier : std::exchange(hovered_, {now.begin(), now.end()})) {
        const auto widget = earlier.lock();
        if (widget && std::ranges::find(now, widget) == now.end()) set_hovered(*widget, false);
    }
    for (const auto& widget : now) set_hovered(*widget, true);
    return now;
}

}  // namespace varnok::ui
