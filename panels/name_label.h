#pragma once

#include <algorithm>

#include "widgets/scene/label.h"

namespace varnok::panels {

/// A player's name, as plain text at the left of its cell. One that is too long is set smaller, and only
/// shortened when that is not enough.
class NameLabel : public ui::Label {
public:
    NameLabel(double width_share, std::string name, std::string font_name, double margin = 0)
        : Label({.size_hint = {width_share, 1},
                 .text = std::move(name),
                 .font_name = std::move(font_name),
                 .padding = {margin, 0},
                 .shorten = true}),
          margins_(2 * margin) {
        set_full_size(font_size());
    }

    /// The font size of a name that fits.
    void set_full_size(double font_size) {
        set_font_size(font_size);
        set_text_box(ui::TextBox::NONE);
        full_size_ = font_size;
        full_width_ = texture_size().width - margins_;
        set_text_box(ui::TextBox::SIZE);
        request_layout();
    }

protected:
    void do_layout() override {
        constexpr double SMALLEST = 0.7;
        constexpr double SLACK = 1.03;  // Widths do not scale exactly with the font size.
        const double fitting = (width() - margins_) / std::max(1.0, SLACK * full_width_);
        set_font_size(full_size_ * std::clamp(fitting, SMALLEST, 1.0));
    }

private:
    double margins_;
    double full_size_ = 0;
    double full_width_ = 0;
};

}  // namespace varnok::panels
