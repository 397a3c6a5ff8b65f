#pragma once

#include "widgets/scene/widget.h"

namespace varnok::ui {

enum class Orientation { HORIZONTAL, VERTICAL };
inline constexpr Orientation HORIZONTAL = Orientation::HORIZONTAL;
inline constexpr Orientation VERTICAL = Orientation::VERTICAL;

struct BoxOptions {
    SizeHint size_hint;
    Size size{100, 100};
    Point pos;
    PosHint pos_hint;
    Orientation orientation = HORIZONTAL;
    double spacing = 0;
    Padding padding;
    bool fit_height = false;  ///< Without a vertical size hint, the height follows `minimum_size()`.
};

/// A row from left to right, or a column from top to bottom.
///
/// Along it, size hints are shares of what padding, spacing and the fixed children leave over, whatever their
/// sum. Across it, they are fractions, and position hints apply. Room that nobody asks for stays at the right
/// or the top.
class BoxLayout : public Widget {
public:
    using Options = BoxOptions;
    explicit BoxLayout(const Options& options = {});
    BoxLayout(const Placement& placement, Orientation orientation, double spacing = 0, Padding padding = {});

    double spacing() const { return spacing_; }
    const Padding& padding() const { return padding_; }
    void set_spacing(double spacing);
    void set_padding(const Padding& padding);

    /// What padding, spacing and the fixed children take.
    Size minimum_size() const;

protected:
    void do_layout() override;

private:
    Orientation orientation_;
    double spacing_;
    Padding padding_;
    bool fit_height_ = false;
};

}  // namespace varnok::ui
