#include "widgets/scene/float_layout.h"

#include "widgets/scene/axis.h"

namespace varnok::ui {

void FloatLayout::do_layout() {
    const Rect room = Rect::at(pos() - child_origin(), size());
    for (const Children all = children(); const auto& child : all) {
        child->set_rect(rect_of(wish_x(*child).place_in(along_x(room), child->x()),
                                wish_y(*child).place_in(along_y(room), child->y())));
    }
}

}  // namespace varnok::ui
