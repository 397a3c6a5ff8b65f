#include "client/account/sign_in/account_session.h"

#include "client/state/account_refresh.h"
#include "client/state/profile_sync.h"
#include "client/table/game_screen.h"
#include "common/log.h"

namespace varnok {
namespace {

constexpr Bilingual LOGGED_OUT{"Logged out.", "已登出游戏。"};

}  // namespace

void AccountSession::attach(GameScreen& table) {
    table_ = &table;
    for (const auto& callback : std::exchange(waiting_for_table_, {})) callback();
}

void AccountSession::when_table_exists(std::function<void()> callback) {
    if (table_) return callback();
    waiting_for_table_.push_back(std::move(callback));
}

void AccountSession::on_login_success(std::function<void(bool)> on_done) {
    // The new tokens may have replaced another account's, of which nothing must carry over.
    if (context.account.is_profile_loaded) reset_player();
    end_sign_in(context);
    update_buttons();

    check_user_info(context,
                    [this, sign_in = ui::Owner(context.sign_in), wanted = until_sign_out(), on_done] {
                        if (!wanted.alive()) return on_done(false);
                        if (!sign_in.alive()) return;
                        context.account.IS_LOGGED_IN ? open_account_features() : abandon_sign_in();
                        on_done(context.account.IS_LOGGED_IN);
                    });
}

void AccountSession::open_account_features() {
    update_buttons();
    context.hooks.show_message(context.notices.exp_award_msg);
    set_game_parameters(context, ui::guarded(context.sign_in, [this] {
                            if (table_) table_->history_button->set_disabled(false);
                            APP_LOG(info, "Logged in successfully.");
                            context.hooks.enable_warning_popup_OK();
                        }));
}

void AccountSession::abandon_sign_in() {
    until_sign_out_.renew();
    end_sign_in(context);
    give_up_tokens();
    context.hooks.show_message(LOGIN_FAILED(context.language()));
}

void AccountSession::on_logout_success(bool account_deleted) {
    if (context.account.is_profile_loaded && !account_deleted) upload_player();
    until_sign_out_.renew();
    end_sign_in(context);
    give_up_tokens();

    update_buttons();
    reset_player();
    APP_LOG(info, "Logged out.");
    context.hooks.show_message(LOGGED_OUT(context.language()));
}

void AccountSession::upload_player() {
    context.account_worker.run(
        [&api = context.api_client, records = to_json(context.account.player_records)] {
            api.update_game_progress(records);
        });
    const Params& params = context.settings.params;
    send_profile_settings(context, {.language = context.settings.preferred_language(),
                                    .avatar = params.avatar_files[0],
                                    .nickname = params.nickname});
}

void AccountSession::reset_player() {
    context.account.player_records = {};
    context.settings.params = params_default(context.resources);
    save_params(context.files, context.settings.params);
    context.hooks.on_own_seat_changed();
}

void AccountSession::give_up_tokens() {
    context.account.is_sign_out_pending = true;
    context.account_worker.run(
        context.lifetime, [&api = context.api_client] { api.logout(); },
        [&account = context.account] { account.is_sign_out_pending = false; });
}

void AccountSession::update_buttons() {
    if (!table_) return;
    const bool signed_in = context.account.IS_LOGGED_IN;
    const Texts& texts = context.texts;
    table_->login_button->set_text(signed_in ? texts.logout_button_text : texts.login_button_text);
    table_->dashboard_button->set_disabled(!signed_in);
    if (!signed_in) return;
    table_->save_button->set_disabled(false);
    table_->load_button->set_disabled(false);
}

}  // namespace varnok
