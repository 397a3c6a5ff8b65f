#pragma once

#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "widgets/clock/frame_clock.h"

/// Keeps an impatient double tap from doing a thing twice.
namespace varnok::ui {

/// Admits the first event and drops those that follow it within an interval of the frame clock.
/// A dropped event does not extend the interval.
class Debouncer {
public:
    explicit Debouncer(double min_interval) : min_interval_(to_clock_time(min_interval)) {}

    [[nodiscard]] bool admit() {
        const ClockTime now = frame_clock().time();
        if (last_admitted_ && now - *last_admitted_ < min_interval_) {
            return false;
        }
        last_admitted_ = now;
        return true;
    }

private:
    ClockTime min_interval_;
    std::optional<ClockTime> last_admitted_;
};

/// Connects `callback` to a widget's `event` behind a `Debouncer` of its own. The callback takes the event's
/// arguments, or none; anything more that it needs, it captures.
///
///     bind_debounced_once(help_button.on_release, [this] { open_help_popup(); }, 2);
template <typename Event, typename Callback>
decltype(auto) bind_debounced_once(Event& event, Callback callback, double min_interval) {
    // Shared, because an event may call a copy of its handler.
    auto debouncer = std::make_shared<Debouncer>(min_interval);
    return event.connect([debouncer, callback = std::move(callback)](auto&&... arguments) mutable {
        if (!debouncer->admit()) {
            return;
        }
        if constexpr (std::is_invocable_v<Callback&, decltype(arguments)...>) {
            callback(std::forward<decltype(arguments)>(arguments)...);
        } else {
            callback();
        }
    });
}

}  // namespace varnok::ui
