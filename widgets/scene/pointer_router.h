#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "widgets/scene/widget.h"

namespace varnok::ui {

/// Decides which widgets the mouse concerns. It looks only into the window's top layer, which makes popups
/// modal. Its points are in window coordinates.
class PointerRouter {
public:
    explicit PointerRouter(Window& window) : window_(window) {}

    /// Returns the widget that took the press, if any.
    std::shared_ptr<Widget> press(const Touch& touch);
    void move(Point pos);
    void release(Point pos);
    void cancel();
    void scroll(Point pos, double distance);

    /// Nothing when the mouse has left the window. Returns the widgets that are hovered now.
    Widget::Children hover(std::optional<Point> pos);

private:
    static void collect(Widget& widget, Point pos, Widget::Children& found);
    static void set_hovered(Widget& widget, bool hovered);

    /// Topmost first.
    Widget::Children widgets_at(Point pos) const;
    Touch touch_for(const Widget& widget, Point pos) const;

    /// The holder of the press. If it can no longer react, the press is cancelled.
    std::shared_ptr<Widget> live_holder();

    Window& window_;
    Touch press_;
    std::weak_ptr<Widget> holder_;
    std::vector<std::weak_ptr<Widget>> hovered_;
};

}  // namespace varnok::ui
