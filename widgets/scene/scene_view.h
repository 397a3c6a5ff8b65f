#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QSinglePointEvent>

#include "widgets/scene/pointer_router.h"

namespace varnok::ui {

/// The Qt side of a window: it shows the scene and turns Qt's events into ours.
class SceneView final : public QGraphicsView {
public:
    explicit SceneView(Window& window);
    ~SceneView() override;

    /// Another layer has come to the top: nothing beneath it stays focused or hovered.
    void layer_changed();

private:
    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    void handle_pointer(const QSinglePointEvent& event);
    void press(const Touch& touch);
    void hover(std::optional<Point> pos);
    bool handle_key(int key);
    void move_focus(int step);

    Window& window_;
    QGraphicsScene scene_;
    PointerRouter router_;
};

}  // namespace varnok::ui
