/*
 * Runs Xvfb as a child process and looks at its screen over an XCB connection, while xdotool plays
 * the mouse and keyboard. The window is looked up afresh for each operation, since the program
 * under test may open or close it at any time.
 */
#include "tests/support/display/virtual_display.h"

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <span>

namespace varnok::test {
namespace {

// XCB replies are allocated with malloc and belong to the caller. A null reply is fine here, as
// the deleter is then not called.
template <typename Reply>
auto owned(Reply* reply) {
    return std::unique_ptr<Reply, decltype(&std::free)>(reply, &std::free);
}

}  // namespace

VirtualDisplay::VirtualDisplay()
    : server_({"Xvfb", "-displayfd", "1", "-screen", "0", "1920x1080x24", "-nolisten", "tcp"}) {
    // Xvfb writes its display number to descriptor 1 once it is ready, so reading the line also
    // waits for the start. An answer of "99" makes DISPLAY ":99".
    setenv("DISPLAY", (':' + server_.read_line()).c_str(), 1);
    connection_ = xcb_connect(nullptr, nullptr);
    // `xcb_connect` returns an object even on failure, so only this call tells.
    if (xcb_connection_has_error(connection_)) throw std::runtime_error("Xvfb takes no connections");
}

VirtualDisplay::~VirtualDisplay() {
    xcb_disconnect(connection_);
    // SIGTERM, unlike SIGKILL, lets the server remove its lock file and socket.
    server_.end_with(SIGTERM);
}

QImage VirtualDisplay::look() const {
    const xcb_window_t shown = window();
    const auto area =
        owned(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, shown), nullptr));
    // There is no reply if no window is shown or it has just gone.
    if (!area) return {};
    const auto request =
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, shown, 0, 0, area->width, area->height, ~0u);
    const auto pixels = owned(xcb_get_image_reply(connection_, request, nullptr));
    if (!pixels) return {};
    // The `QImage` only borrows the reply's bytes, which are freed on return, hence the copy.
    return QImage(xcb_get_image_data(pixels.get()), area->width, area->height, QImage::Format_RGB32).copy();
}

void VirtualDisplay::click(QPoint point) const {
    const std::string id = std::to_string(window());
    // With no window manager to move the focus, it is set here, and later typing goes to this
    // window.
    run({"xdotool", "windowfocus", id, "mousemove", "--window", id, std::to_string(point.x()),
         std::to_string(point.y()), "click", "1"});
}

void VirtualDisplay::type(const std::string& text) const {
    run({"xdotool", "type", text});
}

void VirtualDisplay::close_window() const {
    const xcb_client_message_event_t message{.response_type = XCB_CLIENT_MESSAGE,
                                             .format = 32,
                                             .window = window(),
                                             .type = atom("WM_PROTOCOLS"),
                                             .data = {.data32 = {atom("WM_DELETE_WINDOW")}}};
    // With an empty event mask the event goes to the client that created the window.
    xcb_send_event(connection_, false, message.window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    // No reply is awaited that would push the request out of the buffer.
    xcb_flush(connection_);
}

std::uint32_t VirtualDisplay::window() const {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
    const auto tree = owned(xcb_query_tree_reply(connection_, xcb_query_tree(connection_, root), nullptr));
    for (const xcb_window_t child : std::span(xcb_query_tree_children(tree.get()), tree->children_len)) {
        const auto request = xcb_get_window_attributes(connection_, child);
        const auto attributes = owned(xcb_get_window_attributes_reply(connection_, request, nullptr));
        // Children of the root may be unmapped helper windows, which are passed over.
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) return child;
    }
    return XCB_WINDOW_NONE;
}

std::uint32_t VirtualDisplay::atom(std::string_view name) const {
    const auto request = xcb_intern_atom(connection_, false, name.size(), name.data());
    return owned(xcb_intern_atom_reply(connection_, request, nullptr))->atom;
}

}  // namespace varnok::test
