#pragma once

#include "widgets/scene/color.h"

namespace varnok::ui {

class Widget;

/// A widget that follows the colour theme.
class Recolorable {
public:
    virtual ~Recolorable();
    virtual void set_text_color(Color color) = 0;
    virtual void set_bg_color(Color color) = 0;
};

/// Recolours `root` and every widget below it that offers it.
void recolor_tree(Widget& root, Color text_color, Color bg_color);

}  // namespace varnok::ui
