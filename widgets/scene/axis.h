#pragma once

#include <optional>

#include "widgets/scene/widget.h"

/// The layouts' arithmetic is the same in both directions; this is a widget, or a rectangle, seen along one.
namespace varnok::ui {

struct Span {
    double start = 0;
    double length = 0;
};

inline Span along_x(const Rect& rect) {
    return {rect.x, rect.width};
}

inline Span along_y(const Rect& rect) {
    return {rect.y, rect.height};
}

inline Rect rect_of(Span x, Span y) {
    return {x.start, y.start, x.length, y.length};
}

/// What a widget has and asks for in one direction.
struct Wish {
    Span own;
    std::optional<double> size_hint;
    std::optional<double> low, middle, high;

    /// The length that the widget takes whatever the room.
    double fixed_length() const { return size_hint ? 0 : own.length; }
    double length_in(double room) const { return size_hint ? *size_hint * room : own.length; }

    /// Sized and placed by the hints, as fractions of `room`; at `unhinted_start` without a position hint.
    Span place_in(Span room, double unhinted_start) const {
        const double length = length_in(room.length);
        if (low) return {room.start + *low * room.length, length};
        if (middle) return {room.start + *middle * room.length - length / 2, length};
        if (high) return {room.start + *high * room.length - length, length};
        return {unhinted_start, length};
    }
};

inline Wish wish_x(const Widget& widget) {
    const PosHint& hint = widget.pos_hint();
    return {along_x(widget.rect()), widget.size_hint().x, hint.x, hint.center_x, hint.right};
}

inline Wish wish_y(const Widget& widget) {
    const PosHint& hint = widget.pos_hint();
    return {along_y(widget.rect()), widget.size_hint().y, hint.y, hint.center_y, hint.top};
}

/// The room that `spacing` takes between `count` neighbours.
inline double gaps(std::size_t count, double spacing) {
    return count > 1 ? static_cast<double>(count - 1) * spacing : 0;
}

}  // namespace varnok::ui
