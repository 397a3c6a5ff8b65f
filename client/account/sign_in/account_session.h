#pragma once

#include <functional>
#include <vector>

#include "common/language.h"
#include "widgets/clock/lifetime.h"

namespace varnok {

struct Context;
class GameScreen;

constexpr Bilingual LOGIN_FAILED{"Login failed.", "登录失败。"};

/// What signing in and signing out do to the whole client. Every sign-in and every sign-out ends here.
/// Nothing waits for the server: the requests are queued on the account worker.
class AccountSession {
public:
    explicit AccountSession(Context& context) : context(context) {}

    /// From now on the buttons of `table` follow the account. It must outlive the session.
    void attach(GameScreen& table);

    /// Runs `callback` now, or as soon as a table is attached.
    void when_table_exists(std::function<void()> callback);

    /// For the moment when the API client has stored the tokens of a new sign-in. Loads the account and opens
    /// its features; without a profile the sign-in is given up again. `on_done` learns which it was,
    /// unless a later sign-in has taken this one's place.
    void on_login_success(std::function<void(bool is_signed_in)> on_done = [](bool) {});

    /// Resets the screen, the records and the settings at once. The server then gets the earlier values, if
    /// they were the account's own and it still exists, and last of all the tokens are given up.
    void on_logout_success(bool account_deleted = false);

    /// Owns the answer to a request for tokens, which a later sign-out makes void.
    ui::Owner until_sign_out() const { return until_sign_out_; }

    Context& context;

private:
    void open_account_features();
    void abandon_sign_in();
    void upload_player();
    void reset_player();
    void give_up_tokens();
    void update_buttons();

    GameScreen* table_ = nullptr;
    std::vector<std::function<void()>> waiting_for_table_;
    ui::Lifetime until_sign_out_;
};

}  // namespace varnok
