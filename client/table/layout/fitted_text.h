#pragma once

#include "widgets/scene/label.h"

/// Fonts follow the window's longer stretch, so in a narrow window a text can be wider than its place. It is
/// then set in smaller type, rather than run into its neighbours.
namespace varnok {

/// Gives `label` this font size, or as much of it as lets the text fit into `width`.
void fit_text(ui::Label& label, double font_size, double width);

/// Keeps the text within the label's own width, at no more than its present font size.
void keep_fitted(ui::Label& label);

}  // namespace varnok
