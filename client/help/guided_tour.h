#pragma once

#include <optional>

#include "client/help/tour_controller.h"
#include "client/help/tour_overlay.h"

namespace varnok {

class GameScreen;

/// The guided tour of the card table, and the one overlay on which it runs.
class GuidedTour {
public:
    /// Lays the hidden overlay over what the window's root holds by now. Popups stay above it.
    GuidedTour(ui::Window& window, const TableMetrics& metrics, Language language);

    /// Half a second from now, ends the tour that may be running and begins to explain the controls of
    /// `table`, which must last as long as this object.
    void start_single_player_tour(GameScreen& table, Language language);

    TourOverlay& tour_overlay;

private:
    void begin(GameScreen& table, Language language);

    ui::Window& window_;
    std::optional<TourController> controller_;
    ui::Lifetime lifetime_;
};

/// The smallest window rectangle that holds the widgets, grown by `pad` on each side. Nulls do not count;
/// without a widget there is no rectangle.
std::optional<ui::Rect> group_window_rect(const std::vector<const ui::Widget*>& widgets, double pad = 6);

}  // namespace varnok
