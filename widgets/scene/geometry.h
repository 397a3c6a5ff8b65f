#pragma once

#include <optional>

/// Lengths are in dp, which are Qt's logical pixels. The origin is at the bottom left and y grows upwards.
namespace varnok::ui {

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    friend constexpr Size operator*(Size a, double factor) { return {a.width * factor, a.height * factor}; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect at(Point pos, Size size) { return {pos.x, pos.y, size.width, size.height}; }
    static constexpr Rect around(Point center, Size size) {
        return at(center - Point{size.width / 2, size.height / 2}, size);
    }

    constexpr Point pos() const { return {x, y}; }
    constexpr Size size() const { return {width, height}; }
    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Point center() const { return {x + width / 2, y + height / 2}; }

    constexpr bool contains(Point p) const { return x <= p.x && p.x <= right() && y <= p.y && p.y <= top(); }
    constexpr Rect moved(Point by) const { return at(pos() + by, size()); }
    constexpr Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    /// The smallest rectangle that holds both.
    Rect united(const Rect& other) const;

    bool operator==(const Rect&) const = default;
};

/// An inner margin: `8`, `{horizontal, vertical}` or `{left, top, right, bottom}`.
struct Padding {
    constexpr Padding(double all = 0) : Padding(all, all) {}
    constexpr Padding(double horizontal, double vertical)
        : Padding(horizontal, vertical, horizontal, vertical) {}
    constexpr Padding(double l, double t, double r, double b) : left(l), top(t), right(r), bottom(b) {}

    constexpr double horizontal() const { return left + right; }
    constexpr double vertical() const { return top + bottom; }

    /// What is left of `outer`; never of a negative size.
    Rect inside(const Rect& outer) const;

    bool operator==(const Padding&) const = default;

    double left, top, right, bottom;
};

/// No hint or limit in one direction: `.size_hint = {1, NONE}`.
inline constexpr std::nullopt_t NONE = std::nullopt;

/// The share of its parent that a widget asks for. Without a hint it keeps its own width or height.
struct SizeHint {
    std::optional<double> x = 1;
    std::optional<double> y = 1;

    bool operator==(const SizeHint&) const = default;
};

/// The size hint of a widget that keeps its own size.
inline constexpr SizeHint FIXED{NONE, NONE};

/// Where a widget's edge or centre lies, as a fraction of its parent: `{.center_x = 0.5, .top = 1}`.
struct PosHint {
    std::optional<double> x, center_x, right;
    std::optional<double> y, center_y, top;

    bool operator==(const PosHint&) const = default;
};

inline constexpr PosHint CENTERED{.center_x = 0.5, .center_y = 0.5};

enum class HAlign { LEFT, CENTER, RIGHT };
enum class VAlign { BOTTOM, MIDDLE, TOP };

/// The part of the free room that an alignment leaves to the left, or below.
constexpr double fraction(HAlign align) {
    return static_cast<int>(align) / 2.0;
}
constexpr double fraction(VAlign align) {
    return static_cast<int>(align) / 2.0;
}

/// The fields with which the options of every widget begin, in this order.
struct Placement {
    SizeHint size_hint;
    Size size{100, 100};
    Point pos;
    PosHint pos_hint;
};

/// Those fields of any widget's options, for its base class.
constexpr Placement placement_of(const auto& options) {
    return {options.size_hint, options.size, options.pos, options.pos_hint};
}

}  // namespace varnok::ui
