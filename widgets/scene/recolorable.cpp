/*
 * Applies two theme colours across a widget tree, finding the takers by a dynamic cast, so other
 * widgets need no hook.
 */
#include "widgets/scene/recolorable.h"

#include "widgets/scene/widget.h"

namespace varnok::ui {

Recolorable::~Recolorable() = default;

void recolor_tree(Widget& root, Color text_color, Color bg_color) {
    root.walk([&](Widget& widget) {
        if (auto* themed = dynamic_cast<Recolorable*>(&widget)) {
            themed->set_text_color(text_color);
            themed->set_bg_color(bg_color);
        }
    });
}

}  // namespace varnok::ui
