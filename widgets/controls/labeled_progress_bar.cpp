/*
 * Draws a bar whose filled part and caption both come from two stored numbers. Each setter stores
 * its number and calls show_progress(), which rewrites the caption and asks for a layout and a
 * repaint. The layout then fits the font to the new length of the text, while painting works out
 * the fill afresh through bar_rect().
 */
#include "widgets/controls/labeled_progress_bar.h"

#include <fmt/format.h>

#include <algorithm>

#include "widgets/scene/shapes.h"

namespace varnok::ui {
namespace {

constexpr double RADIUS = 10;
constexpr double FONT_SIZE_PER_HEIGHT = 0.4;
constexpr double DIGIT_WIDTH_PER_FONT_SIZE = 0.6;
constexpr Padding CLEAR_OF_CORNERS{0, 0, 6, 0};

}  // namespace

LabeledProgressBar::LabeledProgressBar(const Options& options)
    : Widget(placement_of(options)),
      label(add<Label>({.size_hint = FIXED,
                        .color = options.label_color,
                        .halign = HAlign::RIGHT,
                        .text_box = TextBox::SIZE,
                        .padding = CLEAR_OF_CORNERS})),
      value_(options.value),
      max_(options.max),
      bar_color_(options.bar_color) {
    set_background(options.bg_color, RADIUS);
    show_progress();
}

void LabeledProgressBar::set_value(double value) {
    value_ = value;
    show_progress();
}

void LabeledProgressBar::set_max(double max) {
    max_ = max;
    show_progress();
}

Rect LabeledProgressBar::bar_rect() const {
    // The maximum is tested before the division, so 0 or less gives an empty fill. Negative values
    // are raised to 0, but nothing caps the top: 150 of 100 on a bar 200 wide gives a fill 300
    // wide.
    const double progress = max_ > 0 ? std::max(0.0, value_ / max_) : 0;
    return {x(), y(), progress * width(), height()};
}

void LabeledProgressBar::paint(Canvas& canvas) {
    // A short fill has tighter corners than the track, and would stick out of it.
    fill_overlap(canvas, {bar_rect(), RADIUS}, {rect().united(bar_rect()), RADIUS}, bar_color_);
}

Rect LabeledProgressBar::paint_bounds() const {
    // The fill can be wider than the widget, so it has to be part of the repainted area.
    return Widget::paint_bounds().united(bar_rect().grown(1));
}

void LabeledProgressBar::do_layout() {
    // Large figures on a narrow bar would wrap.
    const double room = CLEAR_OF_CORNERS.inside(rect()).width / static_cast<double>(label.text().size());
    // The smaller of two limits wins. At height 40 the first gives 16; with 12 of room for each
    // character the second gives 20, so the size is 16.
    label.set_font_size(std::min(FONT_SIZE_PER_HEIGHT * height(), room / DIGIT_WIDTH_PER_FONT_SIZE));
    label.set_rect(rect());
}

void LabeledProgressBar::show_progress() {
    label.set_text(fmt::format("{}/{}", value_, max_));
    request_layout();
    update();
}

}  // namespace varnok::ui
