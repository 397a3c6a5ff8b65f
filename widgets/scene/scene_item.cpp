#include "widgets/scene/scene_item.h"

#include <QGraphicsScene>

#include "widgets/scene/qt_bridge.h"
#include "widgets/scene/widget.h"

namespace varnok::ui {

/// A child item that stays above its siblings.
class SceneItem::Foreground final : public QGraphicsItem {
public:
    Foreground(SceneItem& parent, std::function<void(Canvas&)> paint)
        : QGraphicsItem(&parent), owner_(parent), paint_(std::move(paint)) {
        setZValue(1);
    }

    using QGraphicsItem::prepareGeometryChange;

    QRectF boundingRect() const override { return owner_.bounds_; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override {
        Canvas canvas(*painter);
        paint_(canvas);
    }

private:
    SceneItem& owner_;
    std::function<void(Canvas&)> paint_;
};

SceneItem::SceneItem(Widget& widget) : widget_(widget) {}

SceneItem::~SceneItem() = default;

void SceneItem::refresh() {
    // An item clips its children to its bounds, which therefore leave no room for a shadow.
    const QRectF bounds = to_qt(clips_children() ? widget_.rect_ : widget_.paint_bounds());
    if (bounds != bounds_) {
        // Qt forgets where the item was if it paints before it has dealt with the change.
        if (scene() && !bounds_.isEmpty()) scene()->update(mapRectToScene(bounds_));
        prepareGeometryChange();
        if (foreground_) foreground_->prepareGeometryChange();
        bounds_ = bounds;
    }
    update();
}

void SceneItem::set_foreground(std::function<void(Canvas&)> paint) {
    foreground_ = paint ? std::make_unique<Foreground>(*this, std::move(paint)) : nullptr;
}

void SceneItem::paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) {
    Canvas canvas(*painter);
    canvas.fill_rect(widget_.rect_, widget_.background_, widget_.background_radius_);
    widget_.paint(canvas);
}

}  // namespace varnok::ui
