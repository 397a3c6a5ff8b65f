#pragma once

#include <optional>
#include <string>

#include "widgets/scene/widget.h"

namespace varnok::ui {

class TextBlock;

/// The box in which a label wraps and aligns its text.
enum class TextBox {
    NONE,   ///< No box, or that of `set_text_size`. The text is centred on the label and may overflow it.
    WIDTH,  ///< As wide as the label and as high as the text.
    SIZE,   ///< The label's own rectangle.
};

struct LabelOptions {
    SizeHint size_hint;
    Size size{100, 100};
    Point pos;
    PosHint pos_hint;
    std::string text;
    double font_size = 15;
    std::string font_name;  ///< See fonts.h.
    bool bold = false;
    Color color = WHITE;
    HAlign halign = HAlign::LEFT;
    VAlign valign = VAlign::MIDDLE;
    TextBox text_box = TextBox::NONE;
    Padding padding;
    double line_height = 1;
    bool shorten = false;  ///< What the box cannot hold even when wrapped ends in an ellipsis.
    /// A text that the box cannot hold even when wrapped is first set smaller, down to this share of
    /// `font_size`; only then is it shortened.
    double smallest_share = 1;
    /// With a text box of the label's size: how far above the label its lines may rise.
    double headroom = 0;
    bool markup = false;  ///< See markup.h. Outside text goes through `escape_markup`.
};

/// Text. Presses fall through it, except on a link.
class Label : public Widget {
public:
    using Options = LabelOptions;
    explicit Label(const Options& options = {});
    ~Label() override;

    const std::string& text() const { return style_.text; }
    double font_size() const { return style_.font_size; }
    const std::string& font_name() const { return style_.font_name; }
    bool bold() const { return style_.bold; }
    Color color() const { return style_.color; }
    HAlign halign() const { return style_.halign; }
    bool markup() const { return style_.markup; }

    void set_text(std::string text);
    void set_font_size(double font_size);
    void set_font_name(std::string font_name);
    void set_bold(bool bold);
    void set_color(Color color);
    void set_halign(HAlign halign);
    void set_valign(VAlign valign);
    void set_text_box(TextBox text_box);
    void set_padding(const Padding& padding);
    void set_line_height(double line_height);
    void set_shorten(bool shorten);
    void set_smallest_share(double share);
    void set_headroom(double headroom);
    void set_markup(bool markup);

    /// The colour while disabled; a faded `color()` until it is set.
    void set_disabled_color(Color color);

    /// A text box of a fixed size, padding included, centred on the label.
    void set_text_size(std::optional<double> width, std::optional<double> height = NONE);

    /// The size of the text box, or in a direction without one, of the text and its padding. Always up to
    /// date.
    Size texture_size() const;

    /// The text as the player reads it: without markup, and shortened if it had to be.
    std::string shown_text() const;

    /// Less than `font_size()` where the text had to be set smaller to fit.
    double shown_font_size() const;

    /// Where the lines are drawn, in the coordinates of `rect()`.
    Rect text_rect() const;

    /// A press on a `[ref=target]` zone, with its target.
    Event<std::string> on_ref_press;

protected:
    void paint(Canvas& canvas) override;
    Rect paint_bounds() const override;
    bool on_touch_down(const Touch& touch) override;

    /// The colour right behind the text. Dark text that would be lost on it is given a pale rim.
    virtual Color ground() const { return background(); }

private:
    struct Box {
        std::optional<double> width, height;
        bool operator==(const Box&) const = default;
    };

    template <typename T>
    void restyle(T& field, T value);
    Box box() const;
    const TextBlock& block() const;

    Options style_;
    std::optional<Color> disabled_color_;
    Box text_size_;
    mutable std::unique_ptr<TextBlock> block_;
    mutable Box block_box_;
};

}  // namespace varnok::ui
