#pragma once

#include "widgets/scene/box_layout.h"

namespace varnok::ui {

struct ModalOptions {
    SizeHint size_hint;
    Size size{100, 100};
    Point pos;
    PosHint pos_hint = CENTERED;
    Color overlay_color{0, 0, 0, 0.7};  ///< Laid over the rest of the window.
    bool auto_dismiss = true;           ///< A press outside, or Escape, closes it.
};

/// A column that lies above everything else in the window and takes all input while it is the topmost one.
/// Its hints are fractions of the window; without them it stands at its own position, in window coordinates.
class ModalView : public BoxLayout {
public:
    using Options = ModalOptions;
    explicit ModalView(const Options& options = {});

    /// The window owns the view while it is open, so it must come from `make`. Does nothing if it is open.
    void open(Window& window);

    /// Does nothing unless it is open.
    void dismiss();

    bool is_open() const { return window() != nullptr; }

    bool auto_dismiss() const { return auto_dismiss_; }
    void set_auto_dismiss(bool auto_dismiss) { auto_dismiss_ = auto_dismiss; }

    /// Once for each opening, after it; once for each closing, after it, whatever caused it.
    Event<> on_open;
    Event<> on_dismiss;

private:
    Color overlay_color_;
    bool auto_dismiss_;
};

}  // namespace varnok::ui
