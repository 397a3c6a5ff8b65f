#pragma once

#include "widgets/scene/label.h"

namespace varnok::ui {

struct ProgressBarOptions {
    SizeHint size_hint;
    Size size{100, 100};
    Point pos;
    PosHint pos_hint;
    double value = 0;
    double max = 100;
    Color bar_color{0.1, 0.7, 0.1};
    Color bg_color{0.2, 0.2, 0.2};
    Color label_color = WHITE;
};

/// A rounded track that fills from the left, under the caption "value/max". A value above the maximum runs
/// past the track's end; a maximum of 0 or less leaves it empty.
class LabeledProgressBar : public Widget {
public:
    using Options = ProgressBarOptions;
    explicit LabeledProgressBar(const Options& options = {});

    double value() const { return value_; }
    double max() const { return max_; }
    void set_value(double value);
    void set_max(double max);

    /// The filled part.
    Rect bar_rect() const;

    Label& label;

protected:
    void paint(Canvas& canvas) override;
    Rect paint_bounds() const override;
    void do_layout() override;

private:
    void show_progress();

    double value_;
    double max_;
    Color bar_color_;
};

}  // namespace varnok::ui
