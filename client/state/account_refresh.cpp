#include "client/state/account_refresh.h"

#include "client/state/context.h"
#include "client/state/login_streak.h"
#include "client/state/profile_sync.h"
#include "common/log.h"
#include "widgets/clock/run_logged.h"

namespace varnok {
namespace {

/// The seconds that presence gets to activate its session before the profile is asked for.
constexpr double PRESENCE_HEAD_START = 0.5;

struct StreakOutcome {
    std::optional<int> rewarded_days;  ///< The streak, when the server granted its bonus.
    std::optional<Json> profile;       ///< Fetched afterwards, so that its records include the bonus.
};

StreakOutcome report_streak(services::SecureAPIClient& api, std::optional<int> days, Date today) {
    StreakOutcome outcome;
    if (days) {
        api.update_profile_settings({.last_login_date = iso_date(today), .consecutive_login_days = days});
        if (*days > 0 && api.update_game_progress(Json(), /*bonus_exp=*/true)) outcome.rewarded_days = days;
    }
    outcome.profile = api.get_data_profile();
    return outcome;
}

/// A chain of steps on the UI thread with a request or a pause between each two. Each pending step holds the
/// chain alive.
class AccountCheck : public std::enable_shared_from_this<AccountCheck> {
public:
    AccountCheck(Context& context, std::function<void()> on_done)
        : context_(context), sign_in_(context.sign_in), on_done_(std::move(on_done)) {}

    void renew_token() {
        request(
            [&tokens = context_.token_manager] {
                if (tokens.is_expired()) tokens.refresh_access_token();
            },
            &AccountCheck::start_presence);
    }

private:
    void start_presence() {
        context_.ws_mgr.start();
        ui::frame_clock().schedule_once(context_.lifetime, then(&AccountCheck::fetch_profile),
                                        PRESENCE_HEAD_START);
    }

    void fetch_profile() {
        request([&api = context_.api_client] { return api.get_data_profile(); },
                &AccountCheck::apply_profile);
    }

    void apply_profile(const std::optional<Json>& profile) {
        AccountState& account = context_.account;
        account.IS_LOGGED_IN = has_profile(profile);
        if (!account.IS_LOGGED_IN) {
            APP_LOG(warn, "Failed to load user profile");
            return finish();
        }
        if (!is_truthy(field(*profile, "avatar")))
            send_profile_settings(context_, {.avatar = context_.settings.params.avatar_files[0]});
        // Now, and not only after the second fetch: if that fails, a sign-out must not upload a guest's
        // records.
        update_local_records(account, profile);
        update_local_params(context_, profile);
        account.is_profile_loaded = true;
        context_.hooks.on_own_seat_changed();
        APP_LOG(info, "Logged in with valid token.");

        const Date today = today_utc();
        request([&api = context_.api_client, days = next_login_streak(*profile, today),
                 today] { return report_streak(api, days, today); },
                &AccountCheck::apply_streak);
    }

    void apply_streak(const StreakOutcome& outcome) {
        if (outcome.rewarded_days) {
            context_.notices.exp_award_msg = login_bonus_notice(*outcome.rewarded_days, context_.language());
            APP_LOG(info, "{}", context_.notices.exp_award_msg);
        }
        update_local_records(context_.account, outcome.profile);
        context_.hooks.on_own_seat_changed();
        finish();
    }

    void finish() {
        if (const auto on_done = std::exchange(on_done_, nullptr)) on_done();
    }

    /// A callback that goes on with `step`. The chain finishes instead if the sign-in has ended or the step
    /// throws.
    template <typename... Result>
    std::function<void(Result...)> then(void (AccountCheck::*step)(Result...)) {
        return [self = shared_from_this(), step](Result... result) {
            const bool went_on =
                self->sign_in_.alive() && ui::run_logged("Account check", [&] { (*self.*step)(result...); });
            if (!went_on) self->finish();
        };
    }

    template <typename Job, typename Step>
    void request(Job job, Step next) {
        context_.account_worker.run(context_.lifetime, std::move(job), then(next),
                                    then(&AccountCheck::finish));
    }

    Context& context_;
    const ui::Owner sign_in_;
    std::function<void()> on_done_;
};

}  // namespace

void check_user_info(Context& context, std::function<void()> on_done) {
    if (context.token_manager.get_refresh_token().empty()) {
        ui::frame_clock().schedule_once(context.lifetime, std::move(on_done));
        return;
    }
    std::make_shared<AccountCheck>(context, std::move(on_done))->renew_token();
}

void set_game_parameters(Context& context, std::function<void()> on_done) {
    context.account_worker.run(
        context.lifetime, [&api = context.api_client] { return api.get_game_params(); },
        [&context, sign_in = ui::Owner(context.sign_in), on_done](const std::optional<Json>& record) {
            if (record && sign_in.alive()) context.game = read_game_parameters(context.deployment, *record);
            on_done();
        },
        on_done);
}

void end_sign_in(Context& context) {
    context.account.IS_LOGGED_IN = false;
    context.account.is_profile_loaded = false;
    context.account.superseded_avatar.clear();
    context.notices.exp_award_msg.clear();
    context.sign_in.renew();
    context.ws_mgr.end_session();
    context.on_sign_in_ended.emit();
}

}  // namespace varnok
