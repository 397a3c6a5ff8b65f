#pragma once

#include "widgets/scene/widget.h"

namespace varnok::ui {

/// Sizes and places each child by its hints, as fractions of the layout. What has no hint is left alone, and
/// does not move with the layout: the children share the layout's own coordinates.
class FloatLayout : public Widget {
public:
    using Widget::Widget;

protected:
    void do_layout() override;
};

/// A float layout whose children count from its bottom left corner, and so move with it.
class RelativeLayout : public FloatLayout {
public:
    using FloatLayout::FloatLayout;

protected:
    Point child_origin() const override { return pos(); }
};

}  // namespace varnok::ui
