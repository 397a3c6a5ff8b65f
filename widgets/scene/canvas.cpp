#include "widgets/scene/canvas.h"

#include <QPainter>

#include "widgets/scene/qt_bridge.h"

namespace varnok::ui {
namespace {

bool is_empty(const Rect& rect) {
    return rect.width <= 0 || rect.height <= 0;
}

QPolygonF polygon_of(std::initializer_list<Point> points) {
    QPolygonF polygon;
    for (const Point point : points) polygon << to_qt(point);
    return polygon;
}

void use_fill(QPainter& painter, Color color) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(to_qt(color));
}

void use_stroke(QPainter& painter, Color color, double width) {
    painter.setPen(QPen(to_qt(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
}

void draw_rounded(QPainter& painter, const Rect& rect, double radius) {
    radius = std::min({radius, rect.width / 2, rect.height / 2});
    painter.drawRoundedRect(to_qt(rect), radius, radius);
}

}  // namespace

void Canvas::fill_rect(const Rect& rect, Color color, double radius) {
    if (is_empty(rect) || color.a <= 0) return;
    if (radius > 0) {
        use_fill(painter_, color);
        draw_rounded(painter_, rect, radius);
        return;
    }
    // On whole pixels, so that edges are sharp and neighbours leave no seam.
    painter_.setRenderHint(QPainter::Antialiasing, false);
    painter_.fillRect(to_qt(rect), to_qt(color));
    painter_.setRenderHint(QPainter::Antialiasing);
}

void Canvas::fill_ellipse(const Rect& rect, Color color) {
    if (is_empty(rect)) return;
    use_fill(painter_, color);
    painter_.drawEllipse(to_qt(rect));
}

void Canvas::fill_polygon(std::initializer_list<Point> corners, Color color) {
    use_fill(painter_, color);
    painter_.drawPolygon(polygon_of(corners));
}

void Canvas::stroke_rect(const Rect& rect, Color color, double width, double radius) {
    if (is_empty(rect)) return;
    use_stroke(painter_, color, width);
    draw_rounded(painter_, rect, radius);
}

void Canvas::stroke_line(std::initializer_list<Point> points, Color color, double width) {
    use_stroke(painter_, color, width);
    painter_.drawPolyline(polygon_of(points));
}

}  // namespace varnok::ui
