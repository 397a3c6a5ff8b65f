#pragma once

#include <string>

#include "panels/buddypanel/buddypanel.h"
#include "panels/buddypanel/mail.h"

/// The two popups about somebody who does not play yet. Neither needs the panel once it is open.
namespace varnok::panels {

/// Says that nobody has registered with `email`.
void open_invite_popup(ui::Window& window, const std::string& email, Language language,
                       const FriendsTheme& theme);

/// The invitation as it is first offered. Without an `email`, a prompt stands in the recipient's place.
Mail referral_mail(const std::string& email, const std::string& my_nickname, const std::string& site_address,
                   Language language);

/// Lets the player edit the recipient and the text of `draft`. Confirm hands it, unchecked, to `host`.
void open_refer_popup(ui::Window& window, const Mail& draft, const MailHost& host, Language language,
                      const FriendsTheme& theme);

}  // namespace varnok::panels
