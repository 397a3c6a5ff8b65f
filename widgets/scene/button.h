#pragma once

#include "widgets/scene/button_behavior.h"
#include "widgets/scene/label.h"

namespace varnok::ui {

struct ButtonOptions {
    SizeHint size_hint;
    Size size{100, 100};
    Point pos;
    PosHint pos_hint;
    std::string text;
    double font_size = 15;
    std::string font_name;
    Color color = WHITE;
    Color background_color{0.35, 0.35, 0.35};
    bool disabled = false;
};

/// A caption on a flat rectangle, which darkens while it is pressed or disabled.
class Button : public ButtonBehavior<Label> {
public:
    using Options = ButtonOptions;
    explicit Button(const Options& options = {});

    Color background_color() const { return background_color_; }
    void set_background_color(Color color);

protected:
    void paint(Canvas& canvas) override;

private:
    Color background_color_;
};

}  // namespace varnok::ui
