#pragma once

#include "widgets/scene/geometry.h"

/// Where the tour's message panel and its arrow go. Everything is in window coordinates.
namespace varnok {

/// The side of its target that the panel prefers: above it, or below.
enum class PanelLocation { TOP, BOTTOM };

/// The width at which the message wraps on an overlay of that width.
double message_width(double overlay_width);

struct PanelSizes {
    ui::Size panel;
    ui::Size message;
    ui::Size button;
};

/// `text_height` is that of the message, wrapped at `message_width`.
PanelSizes panel_sizes(ui::Size overlay, double font_size, double text_height);

/// Centres the panel on the target, on the preferred side if there is room and else on the other.
/// It keeps a margin to the overlay's edges, if need be by covering the target.
ui::Rect place_panel(const ui::Rect& overlay, const ui::Rect& target, ui::Size panel, PanelLocation location);

struct Arrow {
    ui::Point start;
    ui::Point shaft_end;  ///< Halfway between `left` and `right`, the corners of the head.
    ui::Point tip;
    ui::Point left;
    ui::Point right;
};

/// From the edge of the panel that faces the target at `location`, to just short of the target's centre.
Arrow arrow_between(const ui::Rect& panel, const ui::Rect& target, PanelLocation location);

}  // namespace varnok
