#pragma once

#include "widgets/scene/widget.h"

namespace varnok::ui {

/// Tells a widget when the mouse crosses its edge. `on_enter` and `on_leave` strictly alternate.
template <std::derived_from<Widget> Base>
class HoverBehavior : public Base {
public:
    using Base::Base;

    /// Whether the mouse was inside when it was last tracked.
    bool hovered() const { return entered_; }

    /// While this is off, the mouse changes nothing.
    bool hover_enabled() const { return hover_enabled_; }
    void set_hover_enabled(bool hover_enabled) {
        hover_enabled_ = hover_enabled;
        track();
    }

protected:
    virtual void on_enter() {}
    virtual void on_leave() {}

    void on_hover_changed() override {
        Base::on_hover_changed();
        track();
    }

private:
    void track() {
        if (!hover_enabled_ || entered_ == Base::hovered()) return;
        entered_ = !entered_;
        entered_ ? on_enter() : on_leave();
    }

    bool hover_enabled_ = true;
    bool entered_ = false;
};

}  // namespace varnok::ui
