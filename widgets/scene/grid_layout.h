#pragma once

#include "widgets/scene/widget.h"

namespace varnok::ui {

/// The gaps between cells: `8` or `{horizontal, vertical}`.
struct Spacing {
    constexpr Spacing(double both = 0) : Spacing(both, both) {}
    constexpr Spacing(double horizontal, double vertical) : x(horizontal), y(vertical) {}

    double x, y;
};

struct GridOptions {
    SizeHint size_hint;
    Size size{100, 100};
    Point pos;
    PosHint pos_hint;
    int cols = 0;  ///< Give one of the two, and the other follows from the number of children.
    int rows = 0;  ///< With both, rows that stay empty still take their spacing.
    Spacing spacing;
    Padding padding;
    bool fit_height = false;  ///< Without a vertical size hint, the height follows `minimum_size()`.
};

/// Cells filled row by row from the top left.
///
/// A column is as wide as its widest fixed child, plus a share of the rest by its largest size hint; rows
/// likewise. A child fills its cell in each direction in which it has a hint. Position hints do not apply.
class GridLayout : public Widget {
public:
    using Options = GridOptions;
    explicit GridLayout(const Options& options = {});

    void set_spacing(Spacing spacing);
    void set_padding(const Padding& padding);

    /// What padding, spacing and the fixed children take.
    Size minimum_size() const;

protected:
    void do_layout() override;

private:
    struct Tracks;
    Tracks measure() const;

    int cols_;
    int rows_;
    Spacing spacing_;
    Padding padding_;
    bool fit_height_;
};

}  // namespace varnok::ui
