#pragma once

#include <QGraphicsItem>
#include <functional>
#include <memory>

namespace varnok::ui {

class Canvas;
class Widget;

/// The Graphics View item that draws a widget. Its origin is that of the coordinates the widget's `rect()` is
/// given in.
class SceneItem final : public QGraphicsItem {
public:
    explicit SceneItem(Widget& widget);
    ~SceneItem() override;

    /// Takes over the widget's present bounds and has them repainted.
    void refresh();

    void set_foreground(std::function<void(Canvas&)> paint);

    bool clips_children() const { return flags().testFlag(ItemClipsChildrenToShape); }

    QRectF boundingRect() const override { return bounds_; }
    void paint(QPainter* painter, const QStyleOptionGraphicsItem*, QWidget*) override;

private:
    class Foreground;

    Widget& widget_;
    QRectF bounds_;
    std::unique_ptr<Foreground> foreground_;
};

}  // namespace varnok::ui
