/*
 * Builds a bold label with a rounded background. The label takes the background's colour and
 * radius in one call, so changing either means passing the other along.
 */
#include "widgets/controls/rounded_label.h"

namespace varnok::ui {

RoundedLabel::RoundedLabel(const Options& options)
    : Label({.size_hint = options.size_hint,
             .size = options.size,
             .pos = options.pos,
             .pos_hint = options.pos_hint,
             .text = options.text,
             .font_size = options.font_size,
             .font_name = options.font_name,
             .bold = true,
             .color = options.color,
             .halign = options.halign,
             .valign = options.valign,
             .text_box = options.text_box,
             .padding = options.padding,
             .shorten = options.shorten,
             .markup = options.markup}),
      corner_radius_(options.corner_radius) {
    set_background(options.bg_color, corner_radius_);
}

void RoundedLabel::set_corner_radius(double corner_radius) {
    // The radius is stored as well as applied, because set_bg_color() passes it on with each later
    // colour.
    corner_radius_ = corner_radius;
    set_background(background(), corner_radius_);
}

}  // namespace varnok::ui
