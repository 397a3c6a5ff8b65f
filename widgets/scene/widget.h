#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "widgets/clock/lifetime.h"
#include "widgets/scene/canvas.h"
#include "widgets/scene/event.h"
#include "widgets/scene/touch.h"

class QGraphicsItem;

namespace varnok::ui {

class SceneItem;
class Window;

/// Creates a widget that has no parent yet: `make<Label>({.text = "Hello"})`, or `make<MyPanel>(any,
/// arguments)`.
template <typename T, typename First = typename T::Options, typename... Rest>
std::shared_ptr<T> make(First&& first, Rest&&... rest) {
    return std::make_shared<T>(std::forward<First>(first), std::forward<Rest>(rest)...);
}

template <typename T>
std::shared_ptr<T> make() {
    return std::make_shared<T>();
}

/// A rectangle in the widget tree. By itself it draws nothing, takes no presses and leaves its children where
/// they are.
///
///     auto& row = column.add<BoxLayout>({.size_hint = {1, 0.2}, .spacing = 4});
///     row.add<Label>({.size_hint = {0.7, 1}, .text = "Name"});
///     row.add<Button>({.size_hint = {0.3, 1}, .text = "OK"}).on_release.connect([this] { dismiss(); });
///
/// Options are given in the order of their struct, which always begins `size_hint, size, pos, pos_hint`.
///
/// A parent owns its children. Whoever wants a widget to outlive its removal, or its parent, keeps the
/// `shared_ptr` from `make`. A widget taken out of a window lives at least until the clock's next turn, so a
/// handler may remove its own sender, or close its own popup, and carry on. UI thread only.
class Widget : public std::enable_shared_from_this<Widget> {
public:
    using Options = Placement;
    using Children = std::vector<std::shared_ptr<Widget>>;

    explicit Widget(const Placement& placement = {});
    virtual ~Widget();
    Widget(const Widget&) = delete;
    Widget& operator=(const Widget&) = delete;

    /// What callbacks that refer to this widget are tied to.
    const Lifetime& lifetime() const { return lifetime_; }

    // The tree. A later child lies over the earlier ones and is offered a press before them.

    /// Creates a child as `make` does.
    template <typename T, typename First = typename T::Options, typename... Rest>
    T& add(First&& first, Rest&&... rest) {
        return add_widget(make<T>(std::forward<First>(first), std::forward<Rest>(rest)...));
    }

    template <typename T>
    T& add() {
        return add_widget(make<T>());
    }

    /// Takes `child` from the parent it has, if any.
    template <std::derived_from<Widget> T>
    T& add_widget(std::shared_ptr<T> child) {
        adopt(child);
        return *child;
    }

    /// Does nothing unless `child` is one.
    void remove_widget(Widget& child);
    void remove_from_parent();
    void clear_widgets();

    Widget* parent() const { return parent_; }
    const Children& children() const { return children_; }

    /// Null while the widget is in no window.
    Window* window() const { return window_; }

    /// Visits this widget and then its descendants, in drawing order.
    void walk(const std::function<void(Widget&)>& visit);

    // Geometry, in the coordinates of the nearest relative layout, screen or scroll view above, else of the
    // window. Pending layout is done before it is read.

    Rect rect() const;
    Point pos() const { return rect().pos(); }
    Size size() const { return rect().size(); }
    Point center() const { return rect().center(); }
    double x() const { return rect().x; }
    double y() const { return rect().y; }
    double width() const { return rect().width; }
    double height() const { return rect().height; }
    double right() const { return rect().right(); }
    double top() const { return rect().top(); }

    void set_rect(const Rect& rect);
    void set_pos(Point pos) { set_rect(Rect::at(pos, rect_.size())); }
    void set_size(Size size) { set_rect(Rect::at(rect_.pos(), size)); }
    void set_center(Point center) { set_rect(Rect::around(center, size())); }
    void set_x(double x) { set_pos({x, rect_.y}); }
    void set_y(double y) { set_pos({rect_.x, y}); }
    void set_width(double width) { set_size({width, rect_.height}); }
    void set_height(double height) { set_size({rect_.width, height}); }

    const SizeHint& size_hint() const { return size_hint_; }
    const PosHint& pos_hint() const { return pos_hint_; }
    void set_size_hint(const SizeHint& hint);
    void set_pos_hint(const PosHint& hint);

    /// Between the coordinates of `rect()` and those of the window.
    Point to_window(Point point) const;
    Point from_window(Point point) const { return point - to_window({}); }
    Rect window_rect() const { return Rect::at(to_window(pos()), size()); }

    /// The position or the size has changed.
    Event<> on_geometry;

    // State and look.

    /// True also under a disabled ancestor. Presses fall through a disabled widget.
    bool disabled() const { return disabled_ || (parent_ && parent_->disabled()); }
    void set_disabled(bool disabled);

    /// Applies to the descendants too.
    double opacity() const;
    void set_opacity(double opacity);

    /// A hidden widget keeps its room, but neither it nor its descendants draw or react.
    bool visible() const { return visible_; }
    void set_visible(bool visible);

    /// A fill beneath everything else of the widget.
    Color background() const { return background_; }
    void set_background(Color color, double radius = 0);

    /// Drawing over the children; an empty function ends it.
    void set_foreground(std::function<void(Canvas&)> paint);

    /// Whether the mouse is over the widget, disabled or not, and no popup lies between.
    bool hovered() const { return hovered_; }

    /// Asks for a repaint.
    void update();

protected:
    /// Draws over the background and beneath the children, within `paint_bounds()`.
    virtual void paint(Canvas&) {}

    /// `rect()` with room for a shadow. Read again after each `update()`.
    virtual Rect paint_bounds() const;

    /// Places the children. Runs after a change of this widget's geometry, of its children or of their hints.
    virtual void do_layout() {}
    void request_layout();

    /// Where the children's coordinates begin. Call `request_layout()` when that changes other than by a
    /// move.
    virtual Point child_origin() const { return {}; }

    /// Cuts the children's drawing and presses off at this widget's edge.
    void clip_children();

    /// A press inside the widget that nothing above it wanted. Returning true takes it: the moves and then
    /// either the release or a cancellation follow. Otherwise it falls through.
    virtual bool on_touch_down(const Touch&) { return false; }
    virtual void on_touch_move(const Touch&) {}
    virtual void on_touch_up(const Touch&) {}
    virtual void on_touch_cancel() {}

    /// Asked while a descendant holds a press that moves. Returning true takes it over.
    virtual bool steals_touch(const Touch&) { return false; }

    /// The wheel over the widget, in dp; positive towards the top of the content. Falls through like a press.
    virtual bool on_scroll(double) { return false; }

    /// `hovered()`, `disabled()` or `window()` has changed.
    virtual void on_hover_changed() {}
    virtual void on_disabled_changed() {}
    virtual void on_window_changed() {}

    /// The Qt item behind the widget, for embedding others.
    QGraphicsItem& item() const;

private:
    friend class PointerRouter;
    friend class SceneItem;
    friend class Window;

    void adopt(std::shared_ptr<Widget> child);
    void set_window(Window* window);
    void tell_disabled_changed();

    void mark_pending();
    void settle() const;
    void run_pending();

    std::unique_ptr<SceneItem> item_;
    Widget* parent_ = nullptr;
    Window* window_ = nullptr;
    Children children_;

    Rect rect_;
    SizeHint size_hint_;
    PosHint pos_hint_;
    Color background_ = TRANSPARENT;
    double background_radius_ = 0;

    bool disabled_ = false;
    bool visible_ = true;
    bool hovered_ = false;

    bool needs_layout_ = true;
    bool needs_paint_ = true;
    bool pending_ = true;  ///< This widget or a descendant needs either.
    bool arranging_ = false;
    bool settling_ = false;

    Lifetime lifetime_;
};

}  // namespace varnok::ui
