/*
 * Measures a label's text at the wanted font size and shrinks the type in proportion when it is
 * too wide.
 */
#include "client/table/layout/fitted_text.h"

namespace varnok {
namespace {

constexpr double MARGIN = 4;

}  // namespace

void fit_text(ui::Label& label, double font_size, double width) {
    // Restoring the full size first lets a shrunken text grow again. At size 20, a text of 125 in
    // a width of 104 gets 20 * 100 / 125 = 16.
    label.set_font_size(font_size);
    const double needed = label.text_rect().width;
    const double room = width - MARGIN;
    if (room > 0 && needed > room) label.set_font_size(font_size * room / needed);
}

void keep_fitted(ui::Label& label) {
    // The size is captured once, so repeated shrinking does not add up.
    label.on_geometry.connect(
        [&label, font_size = label.font_size()] { fit_text(label, font_size, label.width()); });
}

}  // namespace varnok
