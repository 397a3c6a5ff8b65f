// A widget's geometry, and the lazy layout behind it: a change only marks the way up to the top of the tree,
// and the work is done once, when geometry is read or at the window's next turn.

#include <QScopedValueRollback>

#include "common/log.h"
#include "widgets/scene/qt_bridge.h"
#include "widgets/scene/scene_item.h"
#include "widgets/scene/widget.h"
#include "widgets/scene/window.h"

namespace varnok::ui {
namespace {

/// A layout that fits itself to its content costs its parent another pass. Only a cycle needs this many.
constexpr int MAX_PASSES = 32;

}  // namespace

Rect Widget::rect() const {
    settle();
    return rect_;
}

void Widget::set_rect(const Rect& rect) {
    if (rect == rect_) return;
    rect_ = rect;
    needs_paint_ = true;
    request_layout();
    if (!parent_) return on_geometry.emit();

    if (!parent_->arranging_) parent_->request_layout();
    // What a handler changes is news to the parent, even in the middle of its layout.
    const QScopedValueRollback outside_layout(parent_->arranging_, false);
    on_geometry.emit();
}

void Widget::set_size_hint(const SizeHint& hint) {
    if (std::exchange(size_hint_, hint) == hint) return;
    request_layout();
    if (parent_) parent_->request_layout();
}

void Widget::set_pos_hint(const PosHint& hint) {
    if (std::exchange(pos_hint_, hint) != hint && parent_) parent_->request_layout();
}

Point Widget::to_window(Point point) const {
    settle();
    for (const Widget* above = parent_; above; above = above->parent_) point = point + above->child_origin();
    return point;
}

void Widget::request_layout() {
    needs_layout_ = true;
    mark_pending();
}

void Widget::mark_pending() {
    Widget* top = this;
    for (; top->parent_; top = top->parent_) top->pending_ = true;
    const bool is_news = !std::exchange(top->pending_, true) && !top->settling_;
    if (is_news && top->window_) top->window_->schedule_turn();
}

void Widget::settle() const {
    auto* top = const_cast<Widget*>(this);
    while (top->parent_) top = top->parent_;
    if (!top->pending_ || top->settling_) return;

    const QScopedValueRollback settling(top->settling_, true);
    for (int pass = 0; pass < MAX_PASSES && top->pending_; ++pass) top->run_pending();
    if (std::exchange(top->pending_, false)) LIB_LOG(warn, "The layout does not come to rest");
}

void Widget::run_pending() {
    pending_ = false;
    if (std::exchange(needs_layout_, false)) {
        const QScopedValueRollback arranging(arranging_, true);
        do_layout();
        const QPointF origin = to_qt(child_origin());
        for (const auto& child : children_) child->item_->setPos(origin);
    }
    for (const Children children = children_; const auto& child : children) {
        if (child->pending_ && child->parent_ == this) child->run_pending();
    }
    if (window_ && std::exchange(needs_paint_, false)) item_->refresh();
}

}  // namespace varnok::ui
