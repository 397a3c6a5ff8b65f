#pragma once

#include <memory>

class QSocketNotifier;
class QTimer;

namespace varnok::ui {

/// Turns the frame clock from Qt's event loop for as long as it exists, and lets the loop sleep while nothing
/// is due. Create one on the UI thread, after the application object. It rests while a `VirtualTime` is in
/// charge.
class ClockDriver {
public:
    ClockDriver();
    ~ClockDriver();

private:
    void turn();

    std::unique_ptr<QSocketNotifier> posted_;
    std::unique_ptr<QTimer> next_due_;
};

}  // namespace varnok::ui
