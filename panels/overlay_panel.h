#pragma once

#include <functional>
#include <string>

#include "widgets/scene/box_layout.h"
#include "widgets/scene/message_host.h"

namespace varnok::panels {

/// A column that is laid over the table. It takes the presses inside its rectangle, so that none reaches a
/// card or a button beneath it.
class OverlayPanel : public ui::BoxLayout {
public:
    /// Leaves the closing note on the host's message line and takes the panel off. Does nothing once it is
    /// off.
    void close_panel() {
        if (!parent()) return;
        while_open_.renew();
        ui::leave_message(*this, closing_note_);
        remove_from_parent();
    }

protected:
    static constexpr double GAP = 5;

    /// The seconds between showing a list and filling it.
    static constexpr double FILL_DELAY = 0.1;

    OverlayPanel(const ui::Placement& placement, std::string closing_note)
        : BoxLayout(placement, ui::VERTICAL, GAP, GAP), closing_note_(std::move(closing_note)) {}

    /// What timers and requests are tied to: a closed panel lingers for a moment, and must hear of neither.
    const ui::Lifetime& while_open() const { return while_open_; }

    /// Calls `follower` with each new height of a widget of the panel.
    static void follow_height(Widget& leader, std::function<void(double)> follower) {
        leader.on_geometry.connect([&leader, follower = std::move(follower), last = 0.0]() mutable {
            const double height = leader.height();
            if (std::exchange(last, height) != height) follower(height);
        });
    }

    bool on_touch_down(const ui::Touch&) override { return true; }
    bool on_scroll(double) override { return true; }

private:
    std::string closing_note_;
    ui::Lifetime while_open_;
};

}  // namespace varnok::panels
