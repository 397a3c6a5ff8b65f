#pragma once

#include <QImage>
#include <cstdint>
#include <string>

#include "tests/support/main/child_process.h"

struct xcb_connection_t;

namespace varnok::test {

/// An X server of the test's own, which DISPLAY names from now on, and a person in front of it.
/// There is no window manager, so the one window that is expected is all there is to see.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

    bool has_window() const { return window() != 0; }

    /// The window as it is on the screen; a null picture while there is none.
    QImage look() const;

    /// From the window's top left corner.
    void click(QPoint point) const;
    void type(const std::string& text) const;

    /// Asks the window to close, as a window manager's close button does.
    void close_window() const;

private:
    std::uint32_t window() const;
    std::uint32_t atom(std::string_view name) const;

    ChildProcess server_;
    xcb_connection_t* connection_;
};

}  // namespace varnok::test
