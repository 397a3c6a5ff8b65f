#include "widgets/scene/shapes.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>

#include "widgets/scene/qt_bridge.h"

namespace varnok::ui {
namespace {

double effective_radius(const RoundedRect& shape) {
    return std::min({shape.radius, shape.rect.width / 2, shape.rect.height / 2});
}

QPainterPath outline(const RoundedRect& shape) {
    QPainterPath path;
    if (shape.rect.width > 0 && shape.rect.height > 0) {
        path.addRoundedRect(to_qt(shape.rect), effective_radius(shape), effective_radius(shape));
    }
    return path;
}

}  // namespace

void fill_overlap(Canvas& canvas, const RoundedRect& first, const RoundedRect& second, Color color) {
    // Intersecting turns curves into straight pieces. Done on enlarged copies, the pieces are too short to
    // see.
    const QTransform enlarge = QTransform::fromScale(8, 8);
    const QPainterPath overlap = enlarge.map(outline(first)).intersected(enlarge.map(outline(second)));
    canvas.painter().fillPath(enlarge.inverted().map(overlap), to_qt(color));
}

void fill_shadow(Canvas& canvas, const RoundedRect& shape, double opacity, double blur) {
    constexpr int LAYERS = 6;
    const Color layer_color = BLACK.with_alpha(1 - std::pow(1 - opacity, 1.0 / LAYERS));
    for (int layer = 0; layer < LAYERS; ++layer) {
        const double spread = std::lerp(-blur, blur, (layer + 0.5) / LAYERS);
        canvas.fill_rect(shape.rect.grown(spread), layer_color,
                         std::max(0.0, effective_radius(shape) + spread));
    }
}

}  // namespace varnok::ui
