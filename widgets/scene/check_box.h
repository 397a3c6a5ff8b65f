#pragma once

#include "widgets/scene/button_behavior.h"

namespace varnok::ui {

struct CheckBoxOptions {
    SizeHint size_hint;
    Size size{100, 100};
    Point pos;
    PosHint pos_hint;
    bool active = false;
};

/// A small box in the middle of the widget, ticked and unticked by a click anywhere on the widget.
class CheckBox : public ButtonBehavior<Widget> {
public:
    using Options = CheckBoxOptions;
    explicit CheckBox(const Options& options = {});

    bool active() const { return active_; }
    void set_active(bool active);

    /// The state has changed, by a click or by `set_active`.
    Event<bool> on_active;

protected:
    void paint(Canvas& canvas) override;
    void on_disabled_changed() override { update(); }

private:
    bool active_;
};

}  // namespace varnok::ui
