/*
 * Lays children out one after another in a row or a column. minimum_size() adds up the fixed
 * lengths, gaps and padding; do_layout() shares out what is left by size hint and then walks a
 * cursor along the children. Both swap wish_x and wish_y by orientation, so one piece of
 * arithmetic serves both directions.
 */
#include "widgets/scene/box_layout.h"

#include <algorithm>

#include "widgets/scene/axis.h"

namespace varnok::ui {

BoxLayout::BoxLayout(const Options& options)
    : BoxLayout(placement_of(options), options.orientation, options.spacing, options.padding) {
    fit_height_ = options.fit_height;
}

BoxLayout::BoxLayout(const Placement& placement, Orientation orientation, double spacing, Padding padding)
    : Widget(placement), orientation_(orientation), spacing_(spacing), padding_(padding) {}

void BoxLayout::set_spacing(double spacing) {
    spacing_ = spacing;
    request_layout();
}

void BoxLayout::set_padding(const Padding& padding) {
    padding_ = padding;
    request_layout();
}

Size BoxLayout::minimum_size() const {
    const bool is_row = orientation_ == HORIZONTAL;
    double along = gaps(children().size(), spacing_);
    double across = 0;
    for (const auto& child : children()) {
        // A child with a size hint counts as 0 here, so the minimum holds no room for it.
        along += (is_row ? wish_x : wish_y)(*child).fixed_length();
        across = std::max(across, (is_row ? wish_y : wish_x)(*child).fixed_length());
    }
    return {(is_row ? along : across) + padding_.horizontal(),
            (is_row ? across : along) + padding_.vertical()};
}

void BoxLayout::do_layout() {
    const Size minimum = minimum_size();
    // This has to come before the inner rectangle and the spare room are worked out, since both
    // depend on the new height.
    if (fit_height_ && !size_hint().y) set_height(minimum.height);

    const bool is_row = orientation_ == HORIZONTAL;
    const auto wish_along = is_row ? wish_x : wish_y;
    const auto wish_across = is_row ? wish_y : wish_x;
    const Rect inner = padding_.inside(rect());
    const Span breadth = is_row ? along_y(inner) : along_x(inner);

    double shares = 0;
    for (const auto& child : children()) shares += wish_along(*child).size_hint.value_or(0);
    // In a row 310 wide with spacing 10, a fixed child of 90 and hints of 1 and 3, the minimum is
    // 110. The spare 200 makes 50 per share, so the hinted children get 50 and 150.
    const double spare = std::max(0.0, is_row ? width() - minimum.width : height() - minimum.height);
    const double per_share = shares > 0 ? spare / shares : 0;

    Children in_order = children();
    // The cursor climbs from the bottom, so a column is walked backwards to put its first child at
    // the top.
    if (!is_row) std::ranges::reverse(in_order);
    double cursor = is_row ? inner.x : inner.y;
    for (const auto& child : in_order) {
        const Span along{cursor, wish_along(*child).length_in(per_share)};
        const Span across = wish_across(*child).place_in(breadth, breadth.start);
        child->set_rect(is_row ? rect_of(along, across) : rect_of(across, along));
        cursor += along.length + spacing_;
    }
}

}  // namespace varnok::ui
