/*
 * Stacks a title, a separator and a holder for the content in the column of a modal view. The
 * three are added in the order in which the header declares their references, which is thus their
 * order in the column. Each layout first fits the title to the popup's width and then lets the
 * column place everything.
 */
#include "widgets/scene/popup.h"

namespace varnok::ui {
namespace {

constexpr double MARGIN = 12;
constexpr double GAP = 6;
constexpr double CORNER_RADIUS = 6;
constexpr double SEPARATOR_HEIGHT = 2;

}  // namespace

Popup::Popup(const Options& options)
    : ModalView({.size_hint = options.size_hint,
                 .size = options.size,
                 .pos = options.pos,
                 .pos_hint = options.pos_hint,
                 .auto_dismiss = options.auto_dismiss}),
      title_(add<Label>({.size_hint = {1, NONE},
                         .text = options.title,
                         .font_size = options.title_size,
                         .font_name = options.title_font,
                         .color = options.title_color,
                         .halign = options.title_align,
                         .text_box = TextBox::WIDTH})),
      separator_(add<Widget>({.size_hint = {1, NONE}, .size = {0, SEPARATOR_HEIGHT}})),
      container_(add<BoxLayout>()) {
    set_padding({MARGIN, GAP, MARGIN, MARGIN});
    set_spacing(GAP);
    set_background(options.background_color, CORNER_RADIUS);
    separator_.set_background(options.separator_color);
}

Widget* Popup::content() const {
    // `set_content` empties the container before it adds, so the first child is the content.
    return container_.children().empty() ? nullptr : container_.children().front().get();
}

void Popup::set_title(std::string title) {
    title_.set_text(std::move(title));
    request_layout();
}

void Popup::do_layout() {
    // A long title wraps, so its height follows from the width.
    title_.set_width(padding().inside(rect()).width);
    title_.set_height(title_.texture_size().height);
    // Must come last, since the column needs the title's new height to place what follows it.
    ModalView::do_layout();
}

}  // namespace varnok::ui
