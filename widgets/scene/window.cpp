/*
 * Ties a Qt view to a widget tree with `stage_` at its top, where the last child is the layer that
 * gets the input. Changes in the tree lead to `schedule_turn()`, which keeps at most one callback
 * waiting on the frame clock. That turn first frees the retired widgets and then settles layout
 * and painting. Opening or closing a modal view adds or removes one layer of the stage, and the
 * view hears of a new top layer before the tree changes.
 */
#include "widgets/scene/window.h"

#include <QGuiApplication>
#include <QIcon>
#include <QScreen>

#include "widgets/scene/modal_view.h"
#include "widgets/scene/qt_bridge.h"
#include "widgets/scene/resource_file.h"
#include "widgets/scene/scene_item.h"
#include "widgets/scene/scene_view.h"

namespace varnok::ui {
namespace {

/// The layer of one modal view: it dims the window and takes the presses that the view's content leaves.
class Veil final : public FloatLayout {
public:
    Veil(ModalView& modal, Color color) : modal_(modal) {
        set_background(color);
        // The modal view must already be owned by a `shared_ptr`, or `shared_from_this()` throws.
        add_widget(modal.shared_from_this());
    }

    ModalView& modal() const { return modal_; }

private:
    bool on_touch_down(const Touch& touch) override {
        if (modal_.auto_dismiss() && !modal_.rect().contains(touch.pos)) modal_.dismiss();
        // Taking the press even when it dismisses nothing keeps it from the layers below.
        return true;
    }

    ModalView& modal_;
};

QSize whole_pixels(Size size) {
    // `toSize()` rounds to the nearest integer, so 800.6 by 599.4 becomes 801 by 599.
    return QSizeF(size.width, size.height).toSize();
}

}  // namespace

Size screen_size() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSizeF size = screen ? screen->size() : QSize(0, 0);
    return {size.width(), size.height()};
}

// A `maxfps` of 50 gives an interval of 0.02 seconds; zero or less falls back to
// `FrameClock::FRAME`. `root_` is made from `stage_`, so `stage_` must stay declared before it.
Window::Window(const WindowOptions& options)
    : resizable_(options.resizable || options.fullscreen),  // A fixed size could not fill the screen.
      frame_interval_(options.maxfps > 0 ? 1 / options.maxfps : FrameClock::FRAME),
      view_(std::make_unique<SceneView>(*this)),
      stage_(make<FloatLayout>()),
      root_(&stage_->add<FloatLayout>()) {
    view_->scene()->addItem(stage_->item_.get());
    stage_->set_window(this);
    view_->setWindowFlag(Qt::FramelessWindowHint, options.borderless);
    set_title(options.title);
    set_clear_color(options.clear_color);
    set_size(options.size);
    if (options.fullscreen) view_->setWindowState(Qt::WindowFullScreen);
    schedule_turn();
}

Window::~Window() {
    view_->hide();
    // This takes the items of all descendants out as well, so a widget that outlives the window
    // keeps its item when the scene goes.
    view_->scene()->removeItem(stage_->item_.get());
    stage_->set_window(nullptr);
}

std::vector<ModalView*> Window::modals() const {
    std::vector<ModalView*> open;
    for (const auto& layer : stage_->children()) {
        // The cast relies on every child of the stage except `root_` being a `Veil`.
        if (layer.get() != root_) open.push_back(&static_cast<Veil&>(*layer).modal());
    }
    return open;
}

Widget& Window::active_layer() const {
    Widget& top = top_layer();
    return &top == root_ ? top : static_cast<Veil&>(top).modal();
}

void Window::push_modal(ModalView& modal, Color overlay_color) {
    view_->layer_changed();
    stage_->add<Veil>(modal, overlay_color);
}

void Window::pop_modal(ModalView& modal) {
    Widget& veil = *modal.parent();
    // Closing a layer beneath another leaves the active layer as it was. The comparison has to
    // come before the removal, which changes the top.
    if (&veil == &top_layer()) view_->layer_changed();
    veil.remove_widget(modal);
    stage_->remove_widget(veil);
}

void Window::show() {
    view_->show();
}

void Window::close() {
    view_->close();
}

void Window::set_size(Size size) {
    if (resizable_) {
        view_->resize(whole_pixels(size));
    } else {
        view_->setFixedSize(whole_pixels(size));
    }
    // Qt holds the event back while the window is hidden.
    const QSizeF granted = view_->size();
    resized({granted.width(), granted.height()});
}

void Window::resized(Size size) {
    view_->setSceneRect(to_qt(Rect::at({}, size)));
    // A repeated report of the same size ends here and emits nothing.
    if (size == stage_->size()) return;
    stage_->set_size(size);
    on_resize.emit(size);
}

double Window::pixel_ratio() const {
    return view_->devicePixelRatioF();
}

std::string Window::title() const {
    return view_->windowTitle().toStdString();
}

void Window::set_title(const std::string& title) {
    view_->setWindowTitle(to_qt(title));
}

void Window::set_icon(const std::string& file) {
    if (const auto path = resource_file(file)) view_->setWindowIcon(QIcon(to_qt(path->native())));
}

void Window::set_clear_color(Color color) {
    clear_color_ = color;
    // The brush is opaque whatever the alpha, while `clear_color()` still returns the colour as
    // given.
    view_->setBackgroundBrush(to_qt(color.with_alpha(1)));
}

QGraphicsView& Window::view() const {
    return *view_;
}

void Window::schedule_turn() {
    if (next_turn_.is_pending()) return;
    next_turn_ = frame_clock().schedule_once(lifetime_, [this] {
        // Cleared first, so that a change or a retirement during this turn can schedule the next
        // one.
        next_turn_ = {};
        // A destructor may retire more widgets.
        std::exchange(retired_, {});
        settle();
    });
}

void Window::retire(std::shared_ptr<Widget> widget) {
    retired_.push_back(std::move(widget));
    schedule_turn();
}

}  // namespace varnok::ui
