#pragma once

namespace varnok {

class AccountSession;
class GoogleSignIn;
namespace ui {
class Window;
}

/// Opens the sign-in form, or asks a player who is signed in whether to sign out.
/// Every call opens a popup of its own.
void open_login_popup(AccountSession& session, GoogleSignIn& google, ui::Window& window);

}  // namespace varnok
