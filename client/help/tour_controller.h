#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/help/tour_geometry.h"
#include "widgets/clock/lifetime.h"

namespace varnok {

class TourOverlay;

struct TourStep {
    /// The target's window rectangle as it is now; nothing while there is no target.
    std::function<std::optional<ui::Rect>()> get_rect;
    std::string text;
    PanelLocation location = PanelLocation::BOTTOM;
};

/// Runs a guided tour on an overlay, one step at a time. A step whose target is missing, or has no size yet,
/// waits for it, but only for as long as it is the current step.
class TourController {
public:
    /// Takes over the overlay's buttons.
    explicit TourController(TourOverlay& overlay);

    /// Begins at the first step, whatever was running. It shows on the clock's next turn.
    void start(std::vector<TourStep> steps);

    /// Ends the tour at once.
    void skip();

    /// Moves on to the following step; after the last one, ends the tour.
    void next();

    /// Shows the current step again, where its target is now. Does nothing outside a tour.
    void refresh();

    const ui::Lifetime& lifetime() const { return lifetime_; }

private:
    bool is_running() const { return index_ < steps_.size(); }
    void go_to(std::size_t index);
    void show_step();
    void show_step_after(double seconds);

    TourOverlay& overlay_;
    std::vector<TourStep> steps_;
    std::size_t index_ = 0;
    ui::Lifetime pending_show_;
    ui::Lifetime lifetime_;
};

}  // namespace varnok
