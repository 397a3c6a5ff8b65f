/*
 * Declares a label whose text and background can be recoloured through the Recolorable interface.
 * The text's colour and the background's live in the Label base, and only the corner radius is
 * kept here.
 */
#pragma once

#include "widgets/scene/label.h"
#include "widgets/scene/recolorable.h"

namespace varnok::ui {

// Bold is not among the options, since the constructor turns it on itself.
struct RoundedLabelOptions {
    SizeHint size_hint = FIXED;
    Size size{100, 50};
    Point pos;
    PosHint pos_hint = CENTERED;
    std::string text;
    double font_size = 20;
    std::string font_name;
    Color color = WHITE;  ///< Of the text.
    Color bg_color = TRANSPARENT;
    HAlign halign = HAlign::CENTER;
    VAlign valign = VAlign::MIDDLE;
    TextBox text_box = TextBox::NONE;
    Padding padding = 10;
    bool shorten = true;
    bool markup = false;
    double corner_radius = 0;
};

/// The standard label: bold text over a background that is transparent until it is given a colour.
class RoundedLabel : public Label, public Recolorable {
public:
    using Options = RoundedLabelOptions;
    explicit RoundedLabel(const Options& options = {});

    void set_text_color(Color color) override { set_color(color); }

    Color bg_color_value() const { return background(); }
    // Colour and radius are set together, so the stored radius goes along; without it a new colour
    // could not keep the corners.
    void set_bg_color(Color color) override { set_background(color, corner_radius_); }

    double corner_radius() const { return corner_radius_; }
    void set_corner_radius(double corner_radius);

private:
    double corner_radius_;
};

}  // namespace varnok::ui
