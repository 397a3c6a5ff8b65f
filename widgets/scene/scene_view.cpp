/*
 * Translates Qt's events into calls on the window and the pointer router. Mouse events pass
 * through `viewportEvent` to `handle_pointer`, which turns them into window coordinates; keys are
 * tried in `event` before Qt gets them. What the router reports back decides the text focus and
 * the cursor shape. The window is settled before each paint.
 */
#include "widgets/scene/scene_view.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "widgets/clock/run_logged.h"
#include "widgets/scene/modal_view.h"
#include "widgets/scene/text_input.h"
#include "widgets/scene/window.h"

namespace varnok::ui {
namespace {

/// Qt counts eighths of a degree, 120 to a notch of the wheel.
constexpr double DP_PER_WHEEL_UNIT = 0.5;

bool is_text_input(const std::shared_ptr<Widget>& widget) {
    // A null widget gives false, which `press` relies on when nothing took the touch.
    return dynamic_cast<TextInput*>(widget.get()) && !widget->disabled();
}

// Visits children in order and depth first, which sets the order of the Tab key. A hidden widget
// leaves out everything below it, whereas a disabled input leaves out only itself.
void collect_inputs(const Widget& widget, std::vector<TextInput*>& inputs) {
    for (const auto& child : widget.children()) {
        if (!child->visible()) continue;
        if (is_text_input(child)) inputs.push_back(static_cast<TextInput*>(child.get()));
        collect_inputs(*child, inputs);
    }
}

}  // namespace

SceneView::SceneView(Window& window) : window_(window), router_(window) {
    // Items come, go and move all the time, and are never looked up by position.
    scene_.setItemIndexMethod(QGraphicsScene::NoIndex);
    setScene(&scene_);
    setFrameShape(NoFrame);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    setViewportUpdateMode(SmartViewportUpdate);
    viewport()->setMouseTracking(true);
}

SceneView::~SceneView() {
    // The scene is a member and so is destroyed before the base class, which must let go of it
    // first.
    setScene(nullptr);
}

void SceneView::layer_changed() {
    scene_.setFocusItem(nullptr);
    hover(std::nullopt);
}

bool SceneView::event(QEvent* event) {
    bool handled = false;
    if (event->type() == QEvent::KeyPress) {
        // Caught here because QWidget's own `event` would use Tab to move the focus between Qt
        // widgets.
        run_logged("A key handler", [&] { handled = handle_key(static_cast<QKeyEvent*>(event)->key()); });
    }
    return handled || QGraphicsView::event(event);
}

bool SceneView::viewportEvent(QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
            // All five event types derive from QSinglePointEvent, which makes the cast valid.
            // Returning true without calling the base class keeps QGraphicsView from handling them
            // as well.
            run_logged("A mouse handler", [&] { handle_pointer(*static_cast<QSinglePointEvent*>(event)); });
            event->accept();
            return true;
        case QEvent::Leave: hover(std::nullopt); return true;
        case QEvent::ContextMenu: return true;
        default: return QGraphicsView::viewportEvent(event);
    }
}

void SceneView::paintEvent(QPaintEvent* event) {
    window_.settle();
    QGraphicsView::paintEvent(event);
}

void SceneView::resizeEvent(QResizeEvent* event) {
    QGraphicsView::resizeEvent(event);
    const QSizeF now = size();
    run_logged("A resize handler", [&] { window_.resized({now.width(), now.height()}); });
}

void SceneView::closeEvent(QCloseEvent* event) {
    run_logged("A close handler", [&] { window_.on_close.emit(); });
    event->accept();
}

void SceneView::handle_pointer(const QSinglePointEvent& event) {
    // Qt measures y from the top, the window from the bottom: at a height of 600, Qt's 150 becomes
    // 450.
    const Point pos{event.position().x(), window_.height() - event.position().y()};
    if (event.type() == QEvent::Wheel) {
        // One notch of 120 units scrolls by 60.
        router_.scroll(pos, static_cast<const QWheelEvent&>(event).angleDelta().y() * DP_PER_WHEEL_UNIT);
        // Scrolling may bring another widget under a mouse that has not moved.
        hover(pos);
    } else if (event.type() == QEvent::MouseMove) {
        router_.move(pos);
        hover(pos);
        // Must stay above the test for the left button, because Qt reports no button for a move.
        window_.on_mouse_pos.emit(pos);
    } else if (event.button() != Qt::LeftButton) {
        return;
    } else if (event.type() == QEvent::MouseButtonRelease) {
        router_.release(pos);
    } else {
        // Qt sends a double click in place of the second press, so it counts as a press too, with
        // the flag set.
        press({pos, pos, event.type() == QEvent::MouseButtonDblClick,
               event.modifiers().testFlag(Qt::ShiftModifier)});
    }
}

void SceneView::press(const Touch& touch) {
    const QGraphicsItem* const focused = scene_.focusItem();
    // A press elsewhere takes the focus from a text input, unless its handler has just moved the
    // focus itself. The earlier item is only compared and never used, as the handler may have
    // removed it.
    if (!is_text_input(router_.press(touch)) && scene_.focusItem() == focused) scene_.setFocusItem(nullptr);
}

void SceneView::hover(std::optional<Point> pos) {
    const bool over_text = std::ranges::any_of(router_.hover(pos), is_text_input);
    const Qt::CursorShape shape = over_text ? Qt::IBeamCursor : Qt::ArrowCursor;
    if (viewport()->cursor().shape() != shape) viewport()->setCursor(shape);
}

bool SceneView::handle_key(int key) {
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        move_focus(key == Qt::Key_Tab ? 1 : -1);
        return true;
    }
    if (key != Qt::Key_Escape) return false;
    const auto modals = window_.modals();
    // Only the topmost modal is considered. If it does not allow dismissal, Escape does nothing,
    // rather than closing one beneath it.
    if (!modals.empty() && modals.back()->auto_dismiss()) modals.back()->dismiss();
    return true;
}

void SceneView::move_focus(int step) {
    std::vector<TextInput*> inputs;
    collect_inputs(window_.active_layer(), inputs);
    if (inputs.empty()) return;
    if (step < 0) std::ranges::reverse(inputs);
    auto next = std::ranges::find_if(inputs, &TextInput::focused);
    // Takes the input after the focused one and wraps round at the end. With A, B and C and the
    // focus on B, Tab gives C; Shift+Tab searches C, B, A and gives A. Without a focused input it
    // starts at the first in that order. The first test also keeps the iterator from moving past
    // the end.
    if (next == inputs.end() || ++next == inputs.end()) next = inputs.begin();
    (*next)->focus();
}

}  // namespace varnok::ui
