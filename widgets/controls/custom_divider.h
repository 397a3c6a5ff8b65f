#pragma once

#include "widgets/scene/widget.h"

namespace varnok::ui {

struct DividerOptions {
    Color color{0.9, 0.1, 0.1};
    double height = 2;
};

/// A line across its layout, between two sections.
class CustomDivider : public Widget {
public:
    using Options = DividerOptions;
    explicit CustomDivider(const Options& options = {}) : Widget({.size_hint = {1, NONE}}) {
        set_height(options.height);
        set_background(options.color);
    }
};

}  // namespace varnok::ui
