#pragma once

#include <memory>
#include <string>
#include <vector>

#include "widgets/clock/frame_clock.h"
#include "widgets/scene/float_layout.h"

class QGraphicsView;

namespace varnok::ui {

class ModalView;
class SceneView;

struct WindowOptions {
    std::string title;
    Size size{800, 600};
    Color clear_color = BLACK;
    bool fullscreen = false;
    bool borderless = false;
    bool resizable = true;
    double maxfps = 60;  ///< The rate of animations. Nothing is drawn while nothing changes.
};

/// The size of the primary screen. Needs the application object.
Size screen_size();

/// A top-level window and the widgets in it. Needs the application object, and somebody to turn the frame
/// clock.
class Window {
public:
    explicit Window(const WindowOptions& options = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Fills the window, beneath the popups.
    FloatLayout& root() const { return *root_; }

    /// The open popups and other modal views, the topmost last.
    std::vector<ModalView*> modals() const;

    /// What input goes to: the topmost modal view, else the root.
    Widget& active_layer() const;

    void show();

    /// As the window's close button does: `on_close`, and then the event loop ends.
    void close();

    Size size() const { return stage_->size(); }
    double width() const { return size().width; }
    double height() const { return size().height; }
    void set_size(Size size);

    /// Device pixels per dp.
    double pixel_ratio() const;

    std::string title() const;
    void set_title(const std::string& title);
    void set_icon(const std::string& file);

    /// The colour behind all widgets.
    Color clear_color() const { return clear_color_; }
    void set_clear_color(Color color);

    /// The seconds between two frames of an animation.
    double frame_interval() const { return frame_interval_; }

    /// After a change of size. Widgets read their new geometry by then.
    Event<Size> on_resize;
    Event<> on_close;

    /// Every move of the mouse, in window coordinates.
    Event<Point> on_mouse_pos;

    /// The Qt widget that is the window.
    QGraphicsView& view() const;

private:
    friend class ModalView;
    friend class PointerRouter;
    friend class SceneView;
    friend class Widget;

    void push_modal(ModalView& modal, Color overlay_color);
    void pop_modal(ModalView& modal);
    void resized(Size size);
    Widget& top_layer() const { return *stage_->children().back(); }
    void settle() const { stage_->settle(); }

    void schedule_turn();
    void retire(std::shared_ptr<Widget> widget);

    bool resizable_;
    Color clear_color_;
    double frame_interval_;
    std::unique_ptr<SceneView> view_;
    std::shared_ptr<FloatLayout> stage_;  ///< The root, then one veil for each modal view, which it holds.
    FloatLayout* root_;
    Widget::Children retired_;
    ClockEvent next_turn_;
    Lifetime lifetime_;
};

}  // namespace varnok::ui
