#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <string_view>

#include "widgets/scene/color.h"
#include "widgets/scene/geometry.h"

/// The one place where our values meet Qt's. Qt's y grows downwards, so the scene lies above its x axis.
namespace varnok::ui {

inline QPointF to_qt(Point point) {
    return {point.x, -point.y};
}

inline QRectF to_qt(const Rect& rect) {
    return {rect.x, -rect.top(), rect.width, rect.height};
}

inline Point from_qt(QPointF point) {
    return {point.x(), -point.y()};
}

inline QColor to_qt(Color color) {
    const auto unit = [](double value) { return static_cast<float>(std::clamp(value, 0.0, 1.0)); };
    return QColor::fromRgbF(unit(color.r), unit(color.g), unit(color.b), unit(color.a));
}

inline QString to_qt(std::string_view text) {
    return QString::fromUtf8(text.data(), std::ssize(text));
}

}  // namespace varnok::ui
