#pragma once

#include "widgets/scene/canvas.h"

/// Drawing that takes more than one stroke of a `Canvas`.
namespace varnok::ui {

/// The radius is cut to half the shorter side.
struct RoundedRect {
    Rect rect;
    double radius = 0;
};

/// Fills what two shapes have in common, with smooth edges, which a clip would not give.
void fill_overlap(Canvas& canvas, const RoundedRect& first, const RoundedRect& second, Color color);

/// A black shape whose edge fades out from `blur` inside it to `blur` outside.
void fill_shadow(Canvas& canvas, const RoundedRect& shape, double opacity, double blur);

}  // namespace varnok::ui
