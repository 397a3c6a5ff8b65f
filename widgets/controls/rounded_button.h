#pragma once

#include "widgets/scene/button_behavior.h"
#include "widgets/scene/label.h"
#include "widgets/scene/recolorable.h"

namespace varnok::ui {

struct RoundedButtonOptions {
    SizeHint size_hint = FIXED;
    Size size{100, 50};
    Point pos;
    PosHint pos_hint = CENTERED;
    std::string text;
    double font_size = 20;
    std::string font_name;
    bool bold = false;
    Color color = WHITE;  ///< Of the text.
    Color bg_color{0.3, 0.6, 0.9};
    HAlign halign = HAlign::CENTER;
    VAlign valign = VAlign::MIDDLE;
    TextBox text_box = TextBox::NONE;
    Padding padding = 10;
    double corner_radius = 20;
    double scale = 1;  ///< A factor on the drawn size and the radius, about the bottom left corner.
    bool disabled = false;
};

/// The standard push button: a caption on a rounded, glossy body with a drop shadow. It sinks and darkens
/// while pressed. While disabled its body is dimmed and its caption keeps its colour.
class RoundedButton : public ButtonBehavior<Label>, public Recolorable {
public:
    using Options = RoundedButtonOptions;
    explicit RoundedButton(const Options& options = {});

    Color text_color() const { return color(); }
    void set_text_color(Color color) override;

    /// The body's colour at rest, and the one that it has now.
    Color bg_color_value() const { return bg_color_value_; }
    Color bg_color() const;
    void set_bg_color(Color color) override;

    double corner_radius() const { return corner_radius_; }
    void set_corner_radius(double corner_radius);
    void set_scale(double scale);

protected:
    void paint(Canvas& canvas) override;
    Rect paint_bounds() const override;
    Color ground() const override { return bg_color_value_; }
    void on_disabled_changed() override;

private:
    Rect bg_rect() const;
    Rect highlight_rect() const;

    Color bg_color_value_;
    double corner_radius_;
    double scale_;
};

}  // namespace varnok::ui
