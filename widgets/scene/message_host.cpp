/*
 * Looks for the receiver of a message with a dynamic cast on each parent in turn, starting above
 * the sender, so a guest that is itself a host never gets its own message.
 */
#include "widgets/scene/message_host.h"

#include "widgets/scene/widget.h"

namespace varnok::ui {

MessageHost::~MessageHost() = default;

bool leave_message(const Widget& guest, const std::string& message) {
    for (Widget* above = guest.parent(); above; above = above->parent()) {
        if (auto* host = dynamic_cast<MessageHost*>(above)) {
            host->show_message(message);
            return true;
        }
    }
    return false;
}

}  // namespace varnok::ui
