#pragma once

#include <initializer_list>

#include "widgets/scene/color.h"
#include "widgets/scene/geometry.h"

class QPainter;

namespace varnok::ui {

/// Draws smooth shapes in the coordinates of a widget's own `rect()`. Empty shapes draw nothing.
class Canvas {
public:
    explicit Canvas(QPainter& painter) : painter_(painter) {}

    /// The corner radius is cut to half the shorter side.
    void fill_rect(const Rect& rect, Color color, double radius = 0);
    void fill_ellipse(const Rect& rect, Color color);
    void fill_polygon(std::initializer_list<Point> corners, Color color);

    /// Lines are `width` thick in all, centred on their path, with round ends.
    void stroke_rect(const Rect& rect, Color color, double width, double radius = 0);
    void stroke_line(std::initializer_list<Point> points, Color color, double width);

    /// For anything else. Convert with qt_bridge.h, and leave its transform and clip as they were.
    QPainter& painter() { return painter_; }

private:
    QPainter& painter_;
};

}  // namespace varnok::ui
