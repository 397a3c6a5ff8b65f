/*
 * Fills the overlap of two rounded shapes and paints soft shadows. The overlap is traced anew at
 * each call, from the sides that inset_at computes. A shadow is painted by make_shadow into a
 * pixmap, kept in Qt's application-wide pixmap cache and from then on only drawn at the shape's
 * place, until the cache drops it.
 */
#include "widgets/scene/shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <algorithm>
#include <cmath>

#include "widgets/scene/qt_bridge.h"

namespace varnok::ui {
namespace {

double effective_radius(const RoundedRect& shape) {
    return std::min({shape.radius, shape.rect.width / 2, shape.rect.height / 2});
}

/// How far the corners have drawn the shape's sides in at that height.
double inset_at(const RoundedRect& shape, double y) {
    const double radius = effective_radius(shape);
    const double from_edge = std::clamp(std::min(y - shape.rect.y, shape.rect.top() - y), 0.0, radius);
    // Pythagoras in the corner's circle: at radius 10 and 2 from the edge, the side is drawn in by
    // 10 - sqrt(2 * 18) = 4. At the edge itself it is the full radius, and from one radius inwards
    // it is 0.
    return radius - std::sqrt(from_edge * (2 * radius - from_edge));
}

/// Layer upon translucent layer, which is too slow to repeat for every button in every frame.
QPixmap make_shadow(const RoundedRect& shape, double opacity, double blur, double pixel_ratio) {
    constexpr int LAYERS = 6;
    const Rect bounds = shape.rect.grown(blur);
    QPixmap shadow(std::ceil(bounds.width * pixel_ratio), std::ceil(bounds.height * pixel_ratio));
    if (shadow.isNull()) return shadow;
    shadow.setDevicePixelRatio(pixel_ratio);
    shadow.fill(Qt::transparent);

    QPainter painter(&shadow);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(-to_qt(bounds).topLeft());
    Canvas canvas(painter);
    // The stacked layers must add up to the opacity: for 0.5, each of the six gets 1 - 0.5^(1/6),
    // about 0.11.
    const Color layer_color = BLACK.with_alpha(1 - std::pow(1 - opacity, 1.0 / LAYERS));
    for (int layer = 0; layer < LAYERS; ++layer) {
        // For a blur of 6 the layers are grown by -5, -3, -1, 1, 3 and 5.
        const double spread = std::lerp(-blur, blur, (layer + 0.5) / LAYERS);
        canvas.fill_rect(shape.rect.grown(spread), layer_color,
                         std::max(0.0, effective_radius(shape) + spread));
    }
    painter.end();
    return shadow;
}

}  // namespace

void fill_overlap(Canvas& canvas, const RoundedRect& first, const RoundedRect& second, Color color) {
    constexpr double ROWS_PER_DP = 3;
    const double low = std::max(first.rect.y, second.rect.y);
    const double high = std::min(first.rect.top(), second.rect.top());
    if (high <= low || first.rect.width <= 0 || second.rect.width <= 0) return;

    // Both shapes are convex, so their overlap is traced row by row, far faster than Qt intersects paths.
    QPolygonF outline;
    const int rows = static_cast<int>(std::ceil((high - low) * ROWS_PER_DP));
    for (int row = 0; row <= rows; ++row) {
        const double y = std::lerp(low, high, 1.0 * row / rows);
        const double first_inset = inset_at(first, y), second_inset = inset_at(second, y);
        const double left = std::max(first.rect.x + first_inset, second.rect.x + second_inset);
        const double right = std::min(first.rect.right() - first_inset, second.rect.right() - second_inset);
        if (left > right) continue;
        // Left points go in front and right points behind, so the polygon runs down one side and
        // up the other without crossing itself.
        outline.prepend(to_qt(Point{left, y}));
        outline.append(to_qt(Point{right, y}));
    }
    QPainterPath overlap;
    overlap.addPolygon(outline);
    canvas.painter().fillPath(overlap, to_qt(color));
}

void fill_shadow(Canvas& canvas, const RoundedRect& shape, double opacity, double blur) {
    QPainter& painter = canvas.painter();
    const double ratio = painter.device()->devicePixelRatioF();
    // The position is left out, so equal shapes in different places share one pixmap. Whatever
    // else make_shadow comes to depend on must join the key.
    const QString key = QString::asprintf("shadow %g %g %g %g %g %g", shape.rect.width, shape.rect.height,
                                          shape.radius, opacity, blur, ratio);
    QPixmap shadow;
    if (!QPixmapCache::find(key, &shadow)) {
        shadow = make_shadow(shape, opacity, blur, ratio);
        QPixmapCache::insert(key, shadow);
    }
    painter.drawPixmap(to_qt(shape.rect.grown(blur)).topLeft(), shadow);
}

}  // namespace varnok::ui
