/*
 * Keeps a tree of widgets in step with a parallel tree of Qt graphics items, reparenting an item
 * in the same call that moves its widget. The window and the disabled state travel down the tree
 * by recursion. Requests for layout and painting go up instead, as flags set by `mark_pending()`
 * and worked off later. Loops that call hooks run over a copy of `children_`, because a handler
 * may change the tree.
 */
#include "widgets/scene/widget.h"

#include <QGraphicsScene>
#include <algorithm>

#include "widgets/scene/scene_item.h"
#include "widgets/scene/window.h"

namespace varnok::ui {
namespace {

constexpr double SHADOW_ROOM = 8;

}  // namespace

Widget::Widget(const Placement& placement)
    : item_(std::make_unique<SceneItem>(*this)),
      rect_(Rect::at(placement.pos, placement.size)),
      size_hint_(placement.size_hint),
      pos_hint_(placement.pos_hint) {}

Widget::~Widget() {
    // Qt would delete the children's items along with ours, but a child may have other owners.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
        child->item_->setParentItem(nullptr);
    }
}

// Adopting a child again moves it to the end, over its siblings. Parent and item are linked before
// `set_window()`, so `on_window_changed()` already sees the new parent.
void Widget::adopt(std::shared_ptr<Widget> child) {
    child->remove_from_parent();
    children_.push_back(child);
    child->parent_ = this;
    child->item_->setParentItem(item_.get());
    request_layout();
    child->set_window(window_);
    if (disabled()) child->tell_disabled_changed();
}

void Widget::remove_widget(Widget& child) {
    if (child.parent_ != this) return;
    // `children_` may hold the last other reference, so this one keeps the child alive throughout
    // the call.
    const std::shared_ptr<Widget> kept = child.shared_from_this();
    std::erase(children_, kept);
    child.parent_ = nullptr;
    if (window_) {
        // Clearing the parent item alone would leave the item in the scene as a top-level one.
        item_->scene()->removeItem(child.item_.get());
        window_->retire(kept);
    } else {
        child.item_->setParentItem(nullptr);
    }
    request_layout();
    child.set_window(nullptr);
    if (disabled()) child.tell_disabled_changed();
}

void Widget::remove_from_parent() {
    if (parent_) parent_->remove_widget(*this);
}

void Widget::clear_widgets() {
    while (!children_.empty()) remove_widget(*children_.back());
}

void Widget::walk(const std::function<void(Widget&)>& visit) {
    visit(*this);
    for (const Children children = children_; const auto& child : children) child->walk(visit);
}

void Widget::set_window(Window* window) {
    if (window == window_) return;
    window_ = window;
    for (const Children children = children_; const auto& child : children) child->set_window(window);
    // Without a window, `run_pending()` clears `pending_` but leaves `needs_paint_` set, so the
    // way up must be marked again.
    update();
    on_window_changed();
}

void Widget::set_disabled(bool disabled) {
    // The flag is stored even under a disabled parent, but then `disabled()` stays true and no
    // hook runs.
    if (std::exchange(disabled_, disabled) == disabled || (parent_ && parent_->disabled())) return;
    update();
    on_disabled_changed();
    for (const Children children = children_; const auto& child : children) child->tell_disabled_changed();
}

/// The state inherited from the parent has changed.
void Widget::tell_disabled_changed() {
    // A widget disabled by its own flag shields its whole subtree from changes further up.
    if (disabled_) return;
    update();
    on_disabled_changed();
    for (const Children children = children_; const auto& child : children) child->tell_disabled_changed();
}

double Widget::opacity() const {
    return item_->opacity();
}

void Widget::set_opacity(double opacity) {
    item_->setOpacity(opacity);
}

void Widget::set_visible(bool visible) {
    visible_ = visible;
    item_->setVisible(visible);
}

void Widget::set_background(Color color, double radius) {
    background_ = color;
    background_radius_ = radius;
    update();
}

void Widget::set_foreground(std::function<void(Canvas&)> paint) {
    item_->set_foreground(std::move(paint));
    update();
}

void Widget::update() {
    needs_paint_ = true;
    mark_pending();
}

Rect Widget::paint_bounds() const {
    return rect_.grown(SHADOW_ROOM);
}

void Widget::clip_children() {
    item_->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    update();
}

QGraphicsItem& Widget::item() const {
    return *item_;
}

}  // namespace varnok::ui
