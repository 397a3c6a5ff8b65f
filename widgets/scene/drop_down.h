#pragma once

#include "widgets/scene/modal_view.h"
#include "widgets/scene/scroll_view.h"

namespace varnok::ui {

/// A list that hangs from another widget, or stands on it where there is more room, and scrolls if it must.
/// It lies over the whole window unseen, so that a press anywhere else, or Escape, closes it.
class DropDown : public ModalView {
public:
    DropDown();

    /// The column that takes the rows, each of a fixed height.
    BoxLayout& rows() const { return rows_; }

    /// The list is as wide as its anchor, but no narrower than this.
    void set_minimum_width(double width);

    /// Does nothing unless `anchor` is in a window.
    void open_at(Widget& anchor);

    /// The visible part of the list, in window coordinates.
    Rect list_rect() const { return list_.window_rect(); }

    /// A press on the anchor while the list is open. Closing the list then is up to the anchor.
    Event<> on_anchor_press;

protected:
    void do_layout() override;
    void paint(Canvas& canvas) override;
    bool on_touch_down(const Touch& touch) override;

private:
    ScrollView& list_;
    BoxLayout& rows_;
    std::weak_ptr<Widget> anchor_;
    double minimum_width_ = 0;
};

}  // namespace varnok::ui
