#pragma once

#include "widgets/scene/widget.h"

namespace varnok::ui {

struct ScrollOptions {
    SizeHint size_hint;
    Size size{100, 100};
    Point pos;
    PosHint pos_hint;
    double bar_width = 4;
};

/// Shows a part of its one child, from the top at first, and clips the rest. It scrolls vertically: by the
/// wheel, by its bar, or by dragging the content.
///
///     auto& rows = scroll.add<GridLayout>({.size_hint = {1, NONE}, .cols = 1, .fit_height = true});
class ScrollView : public Widget {
public:
    using Options = ScrollOptions;
    explicit ScrollView(const Options& options = {});

    /// How much of the content lies above the view, from 0 to `max_offset()`.
    double offset() const;
    double max_offset() const;
    void set_offset(double offset);

    /// Scrolls as little as brings a descendant into view.
    void scroll_to(const Widget& descendant);

protected:
    void do_layout() override;
    Point child_origin() const override;
    bool on_touch_down(const Touch& touch) override;
    void on_touch_move(const Touch& touch) override;
    bool steals_touch(const Touch& touch) override;
    bool on_scroll(double distance) override;

private:
    Rect thumb() const;
    void begin_drag(const Touch& touch);

    double bar_width_;
    double offset_ = 0;
    double drag_start_offset_ = 0;
    double drag_factor_ = 1;
};

}  // namespace varnok::ui
