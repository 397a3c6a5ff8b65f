#pragma once

#include "widgets/scene/widget.h"

namespace varnok::ui {

struct AnchorOptions {
    SizeHint size_hint;
    Size size{100, 100};
    Point pos;
    PosHint pos_hint;
    HAlign anchor_x = HAlign::CENTER;
    VAlign anchor_y = VAlign::MIDDLE;
    Padding padding;
};

/// Holds each child at an edge, a corner or the centre. Size hints are fractions of the room inside the
/// padding.
class AnchorLayout : public Widget {
public:
    using Options = AnchorOptions;
    explicit AnchorLayout(const Options& options = {});

protected:
    void do_layout() override;

private:
    HAlign anchor_x_;
    VAlign anchor_y_;
    Padding padding_;
};

}  // namespace varnok::ui
