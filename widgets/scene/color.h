#pragma once

#include <cstdint>

namespace varnok::ui {

/// Red, green, blue and alpha, each from 0 to 1.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    /// `Color::hex(0x2F6F4F)`, opaque.
    static constexpr Color hex(std::uint32_t rgb) {
        return {(rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
    }

    constexpr Color with_alpha(double alpha) const { return {r, g, b, alpha}; }

    /// Darker for a factor below 1. Alpha stays.
    constexpr Color scaled(double factor) const { return {r * factor, g * factor, b * factor, a}; }

    /// As the eye sees it, from 0 to 1.
    constexpr double brightness() const { return 0.299 * r + 0.587 * g + 0.114 * b; }

    /// Whether text in this colour can be read on `ground`. A different hue alone is not enough.
    constexpr bool stands_out_on(Color ground) const {
        const double apart = brightness() - ground.brightness();
        return apart > 0.25 || apart < -0.25;
    }

    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1};
inline constexpr Color BLACK{0, 0, 0};
inline constexpr Color TRANSPARENT{0, 0, 0, 0};

}  // namespace varnok::ui
