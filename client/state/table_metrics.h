#pragma once

#include "client/state/device.h"

namespace varnok {

/// In logical pixels, like every length here.
struct WindowSize {
    double width;
    double height;
};

constexpr WindowSize DESIRED_WINDOW_SIZE{1600, 1200};  ///< What the sizes were designed for.
constexpr WindowSize INITIAL_WINDOW_SIZE{800, 600};    ///< At which the table is drawn at scale 1.
constexpr WindowSize RUNNING_WINDOW_SIZE{800, 600};    ///< At which a desktop window opens.

/// Cards outside the hand are drawn this much smaller.
constexpr double CARD_DISPLAY_SCALE = 0.8;

/// The sizes at scale 1, which depend on the device alone.
struct BaseSizes {
    double SPACING_SIZE;
    double FONT_SIZE;
    double CARD_WIDTH;
    double CARD_HEIGHT;
    double overlap_step_width;
    double overlap_step_height;
};

BaseSizes base_sizes(const Device& device);

/// The sizes for one window size. Fonts follow `scale`; cards follow each axis by itself.
struct TableMetrics {
    explicit TableMetrics(const BaseSizes& base, WindowSize window = INITIAL_WINDOW_SIZE);

    /// The spacing and padding of popups.
    double spacing() const { return base.SPACING_SIZE * scale; }

    BaseSizes base;
    WindowSize window;
    double scale_x;
    double scale_y;
    double scale;  ///< The larger of the two once neither is below 1, else the smaller.
    double font_size;
    double card_width;
    double card_height;
    double overlap_step_width;
    double overlap_step_height;
};

}  // namespace varnok
