#pragma once

#include "widgets/scene/button_behavior.h"
#include "widgets/scene/label.h"

namespace varnok::ui {

struct SimpleButtonOptions {
    SizeHint size_hint;
    Size size{100, 100};
    Point pos;
    PosHint pos_hint;
    std::string text;
    double font_size = 15;
    Color normal_color{0.3, 0.6, 0.9};
    Color active_color{1, 0.5, 0};
};

/// A caption on a rounded shape in one of two colours. Pressing it changes nothing of its look.
class RoundedButtonSimple : public ButtonBehavior<Label> {
public:
    using Options = SimpleButtonOptions;
    explicit RoundedButtonSimple(const Options& options = {});

    void set_active(bool active);

    /// A flat colour over the whole rectangle, between the shape and the caption; transparent at first.
    Color background_color() const { return background_color_; }
    void set_background_color(Color color);

protected:
    void paint(Canvas& canvas) override;

private:
    Color normal_color_;
    Color active_color_;
    Color background_color_ = TRANSPARENT;
    bool active_ = false;
};

}  // namespace varnok::ui
