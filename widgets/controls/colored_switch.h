#pragma once

#include "widgets/scene/button_behavior.h"

namespace varnok::ui {

struct SwitchOptions {
    SizeHint size_hint;
    Size size{100, 100};
    Point pos;
    PosHint pos_hint;
    bool active = false;
    Color background_color{0.7, 0.7, 0.7};
    Color active_color{0.3, 0.8, 0.3};
    Color knob_color = WHITE;
    bool disabled = false;
};

/// A pill with a knob at one end. It only shows `active()`: its owner flips that when `on_release` comes.
class ColoredSwitch : public ButtonBehavior<Widget> {
public:
    using Options = SwitchOptions;
    explicit ColoredSwitch(const Options& options = {});

    bool active() const { return active_; }
    void set_active(bool active);

    Rect knob_rect() const;

protected:
    void paint(Canvas& canvas) override;

private:
    bool active_;
    Color background_color_;
    Color active_color_;
    Color knob_color_;
};

}  // namespace varnok::ui
