#pragma once

#include <functional>
#include <string>

#include "client/account/sign_in/credentials.h"

/// The requests behind the buttons of the sign-in form. Each returns at once, and takes effect even if the
/// form is closed before the answer comes.
namespace varnok {

class AccountSession;
class GoogleSignIn;
struct Context;

/// What an action knows of the form that started it. Both calls do nothing once the form is gone.
struct FormLink {
    Language language;  ///< The one in which it was built, and in which the server is asked to answer.
    std::function<void(const std::string&)> show_message;
    std::function<void()> close;
};

/// Closes the form once the player is signed in.
void start_login(AccountSession& session, const FormLink& form, const Credentials& credentials);

/// Creates the account, without signing in to it.
void start_register(Context& context, const FormLink& form, const Credentials& credentials,
                    const std::string& nickname);

/// Closes the form once the browser has taken over.
void on_google_login(GoogleSignIn& google, const FormLink& form);

/// Asks the site for a mail with a reset link. Whether the address is registered is never told.
void request_password_reset(Context& context, const FormLink& form, const std::string& email);

/// Opens a `page` of the site ("/how") in the form's language, and closes the form.
void open_site_page(Context& context, const FormLink& form, const std::string& page);

}  // namespace varnok
