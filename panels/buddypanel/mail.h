#pragma once

#include <string>

#include "panels/buddypanel/mail_host.h"

/// The game sends no mail itself: it hands a draft to the device's mail program.
namespace varnok::panels {

struct Mail {
    std::string to_email;
    std::string subject;
    std::string body;
};

/// Takes the platform's road, and does not wait for the mail program. False if the hand-over could not start.
bool send_email(const MailHost& host, const Mail& mail);

}  // namespace varnok::panels
