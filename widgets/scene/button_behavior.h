#pragma once

#include "widgets/scene/widget.h"

namespace varnok::ui {

/// Makes any widget a button: `class VideoCard : public ButtonBehavior<BoxLayout>`.
///
/// To swallow a press, override `on_touch_down` and return true without calling this one.
template <std::derived_from<Widget> Base>
class ButtonBehavior : public Base {
public:
    using Base::Base;

    /// Whether a press is being held on the widget. It is repainted when this changes.
    bool pressed() const { return pressed_; }

    Event<> on_press;

    /// A press has ended on the widget. One that ends elsewhere, or on a widget disabled meanwhile, fires
    /// nothing.
    Event<> on_release;

protected:
    bool on_touch_down(const Touch&) override {
        set_pressed(true);
        on_press.emit();
        return true;
    }

    void on_touch_up(const Touch& touch) override {
        const bool fires = pressed_ && this->rect().contains(touch.pos);
        set_pressed(false);
        if (fires) on_release.emit();
    }

    void on_touch_cancel() override { set_pressed(false); }

private:
    void set_pressed(bool pressed) {
        pressed_ = pressed;
        this->update();
    }

    bool pressed_ = false;
};

}  // namespace varnok::ui
