/*
 * Keeps the style of a text and lays it out only when a size, a hit test or painting asks for it.
 * Style changes that affect the layout drop the laid out block, while colour changes only repaint.
 * The block is stored with the box it was made for, so a resized label is noticed at the next use.
 * Drawing, paint bounds and link presses share one text rectangle and therefore agree on where the
 * text is.
 */
#include "widgets/scene/label.h"

#include "common/text.h"
#include "widgets/scene/text_block.h"

namespace varnok::ui {
namespace {

constexpr double DISABLED_FADE = 0.4;

constexpr Color RIM_COLOR = WHITE.with_alpha(0.75);
// The eight neighbours of the text's own place; the zero offset is left out because the text
// itself goes there.
constexpr Point RIM_OFFSETS[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

}  // namespace

Label::Label(const Options& options) : Widget(placement_of(options)), style_(options) {}

Label::~Label() = default;

template <typename T>
void Label::restyle(T& field, T value) {
    // Setting an equal value keeps the block, so repeated calls cost no new layout.
    if (field == value) return;
    field = std::move(value);
    block_.reset();
    update();
}

void Label::set_text(std::string text) {
    restyle(style_.text, std::move(text));
}

void Label::set_font_size(double font_size) {
    restyle(style_.font_size, font_size);
}

void Label::set_font_name(std::string font_name) {
    restyle(style_.font_name, std::move(font_name));
}

void Label::set_bold(bool bold) {
    restyle(style_.bold, bold);
}

void Label::set_halign(HAlign halign) {
    restyle(style_.halign, halign);
}

void Label::set_valign(VAlign valign) {
    restyle(style_.valign, valign);
}

void Label::set_text_box(TextBox text_box) {
    restyle(style_.text_box, text_box);
}

void Label::set_padding(const Padding& padding) {
    restyle(style_.padding, padding);
}

void Label::set_line_height(double line_height) {
    restyle(style_.line_height, line_height);
}

void Label::set_shorten(bool shorten) {
    restyle(style_.shorten, shorten);
}

void Label::set_smallest_share(double share) {
    restyle(style_.smallest_share, share);
}

void Label::set_headroom(double headroom) {
    restyle(style_.headroom, headroom);
}

void Label::set_markup(bool markup) {
    restyle(style_.markup, markup);
}

void Label::set_text_size(std::optional<double> width, std::optional<double> height) {
    // box() reads text_size_ only in this mode, so an earlier WIDTH or SIZE has to go.
    set_text_box(TextBox::NONE);
    restyle(text_size_, {width, height});
}

void Label::set_color(Color color) {
    // The block can stay, because the colour is passed to it at each draw.
    style_.color = color;
    update();
}

void Label::set_disabled_color(Color color) {
    disabled_color_ = color;
    update();
}

Label::Box Label::box() const {
    switch (style_.text_box) {
        case TextBox::WIDTH: return {width(), NONE};
        // A label 40 high with a headroom of 10 gives its text a box 50 high.
        case TextBox::SIZE: return {width(), height() + style_.headroom};
        case TextBox::NONE: break;
    }
    return text_size_;
}

const TextBlock& Label::block() const {
    const Box now = box();
    if (!block_ || now != block_box_) {
        // The text may use up the padding above and below before any of it is given up.
        const auto inner_width = now.width ? std::optional(*now.width - style_.padding.horizontal()) : NONE;
        // Only the width loses its padding here: a box of 100 by 40 with padding 8 is passed on as
        // 84 by 40.
        block_ = std::make_unique<TextBlock>(style_, inner_width, now.height);
        block_box_ = now;
    }
    return *block_;
}

Size Label::texture_size() const {
    // block() has to run before block_box_ is read, since it brings that box up to date.
    const Size text = block().size();
    return {block_box_.width.value_or(text.width + style_.padding.horizontal()),
            block_box_.height.value_or(text.height + style_.padding.vertical())};
}

std::string Label::shown_text() const {
    return replace_all(block().text(), "\u2028", "\n");
}

double Label::shown_font_size() const {
    return block().font_size();
}

Rect Label::text_rect() const {
    const double rise = style_.text_box == TextBox::SIZE ? style_.headroom : 0;
    // Moving the centre up by half the headroom keeps the box's bottom on the label's: height 40
    // and headroom 10 give a box of 50 around 25, thus from 0 to 50.
    const Rect frame = Rect::around(center() + Point{0, rise / 2}, texture_size());
    const Size text = block().size();
    const Padding& padding = style_.padding;
    // A frame 50 high with padding 8 and a text of 20 leaves 14, of which MIDDLE puts 7 below the
    // text. The slack is negative for a text that is too large, so a centred one overflows equally
    // on both sides.
    const Point slack{(frame.width - padding.horizontal() - text.width) * fraction(style_.halign),
                      (frame.height - padding.vertical() - text.height) * fraction(style_.valign)};
    return Rect::at(frame.pos() + Point{padding.left, padding.bottom} + slack, text);
}

void Label::paint(Canvas& canvas) {
    if (text().empty()) return;
    // The rim needs an opaque ground, on which the text colour is lost, and a text colour that
    // shows on the rim itself. It is drawn first so that the text lies over it.
    if (ground().a == 1 && !color().stands_out_on(ground()) && color().stands_out_on(RIM_COLOR) &&
        !disabled())
        for (const Point offset : RIM_OFFSETS)
            block().draw(canvas.painter(), text_rect().moved(offset), RIM_COLOR);
    // Fading scales the colour's own alpha: 0.5 becomes 0.2. A disabled colour that was set is
    // used as it is.
    const Color faded = color().with_alpha(color().a * DISABLED_FADE);
    block().draw(canvas.painter(), text_rect(), disabled() ? disabled_color_.value_or(faded) : color());
}

Rect Label::paint_bounds() const {
    const Rect own = Widget::paint_bounds();
    // Glyphs may reach out of their line.
    return text().empty() ? own : own.united(text_rect().grown(font_size() / 2));
}

bool Label::on_touch_down(const Touch& touch) {
    // Without markup there are no links, so the press falls through before any layout is needed.
    if (!markup()) return false;
    const auto target = block().ref_at(text_rect(), touch.pos);
    if (target) on_ref_press.emit(*target);
    return target.has_value();
}

}  // namespace varnok::ui
