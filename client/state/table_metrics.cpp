/*
 * Turns the device's scale and the window's size into the lengths used to draw the table.
 * `base_sizes` covers the device, and `TableMetrics` applies the window on top.
 */
#include "client/state/table_metrics.h"

#include <algorithm>

namespace varnok {
namespace {

constexpr double PHONE_CARD_HEIGHT_FACTOR = 0.8;

double uniform_scale(double scale_x, double scale_y) {
    const auto [smaller, larger] = std::minmax(scale_x, scale_y);
    // At 1600 x 900 the axis scales are 2 and 1.5, giving 2; at 1600 x 450 they are 2 and 0.75,
    // giving 0.75.
    return smaller >= 1 ? larger : smaller;
}

}  // namespace

BaseSizes base_sizes(const Device& device) {
    const double scale = device.SIZE_SCALE;
    return {
        .SPACING_SIZE = 20 * scale,
        .FONT_SIZE = 25 * scale,
        .CARD_WIDTH = 130 * scale,
        .CARD_HEIGHT = 200 * scale * (device.DEVICE_TYPE == DeviceType::phone ? PHONE_CARD_HEIGHT_FACTOR : 1),
        .overlap_step_width = 30 * scale,
        .overlap_step_height = 30 * scale,
    };
}

// Members are initialised in declaration order, so the scales must stay declared before the sizes
// computed from them.
TableMetrics::TableMetrics(const BaseSizes& base, WindowSize window)
    : base(base),
      window(window),
      scale_x(window.width / INITIAL_WINDOW_SIZE.width),
      scale_y(window.height / INITIAL_WINDOW_SIZE.height),
      scale(uniform_scale(scale_x, scale_y)),
      font_size(base.FONT_SIZE * scale),
      card_width(base.CARD_WIDTH * scale_x),
      card_height(base.CARD_HEIGHT * scale_y),
      overlap_step_width(base.overlap_step_width * scale_x),
      overlap_step_height(base.overlap_step_height * scale_y) {}

}  // namespace varnok
