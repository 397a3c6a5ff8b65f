#pragma once

#include <string>
#include <vector>

#include "client/state/state.h"
#include "widgets/controls/rounded_button.h"
#include "widgets/controls/rounded_label.h"
#include "widgets/controls/styled_spinner.h"
#include "widgets/scene/box_layout.h"
#include "widgets/scene/text_input.h"

/// The options of what popups are made of, in the theme and at the sizes of the moment. They are plain
/// structs, so whatever differs can be changed before use.
///
///     auto& buttons = column.add<ui::BoxLayout>(spaced_row(context, {1, 0.2}));
///     auto& close = buttons.add<ui::RoundedButton>(themed_button(context, CLOSE(context.language())));
namespace varnok {

ui::RoundedButtonOptions themed_button(const State& state, std::string text, ui::SizeHint size_hint = {});

/// Bold, on no background.
ui::RoundedLabelOptions themed_caption(const State& state, std::string text, ui::SizeHint size_hint = {});

/// A caption on a ground of its own, in the colours of a button.
ui::RoundedLabelOptions themed_plate(const State& state, std::string text, ui::SizeHint size_hint = {});

/// Plain text in the colour of window text.
ui::LabelOptions themed_label(const State& state, std::string text, ui::SizeHint size_hint = {});

/// One line, in type a little smaller than the labels'.
ui::TextInputOptions themed_input(const State& state, std::string text, ui::SizeHint size_hint = {});

/// A selector that shows `text`. Only the list of its `values` takes the theme's colours.
ui::SpinnerOptions themed_spinner(const State& state, std::string text, std::vector<std::string> values,
                                  ui::SizeHint size_hint = {});

/// The popup spacing between the children, and `padding` times that around them.
ui::BoxOptions spaced_row(const State& state, ui::SizeHint size_hint = {}, double padding = 0);
ui::BoxOptions spaced_column(const State& state, ui::SizeHint size_hint = {}, double padding = 0);

}  // namespace varnok
