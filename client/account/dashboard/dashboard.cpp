/*
 * Opens the dashboard in steps that each start the next: a loading message, a connection probe in
 * the background, the checks of sign-in and token, the profile request, and finally the popup.
 * `is_opening_` is set at the start and has to be cleared on every way out, or later calls would
 * do nothing. Failures go through `give_up`, which clears it and replaces the loading message.
 */
#include "client/account/dashboard/dashboard.h"

#include "client/account/dashboard/dashboard_popup.h"
#include "client/dialogs/warning_popup.h"
#include "client/state/profile_sync.h"
#include "common/log.h"

namespace varnok {
namespace {

constexpr Bilingual LOADING{"Loading dashboard...", "正在加载用户面板..."};
constexpr Bilingual OFFLINE{"No Network Connection", "没有连接网络"};
constexpr Bilingual UNREADABLE{"Unable to read user data.", "无法读取用户数据。"};
constexpr Bilingual SIGN_IN_FIRST{"Please log in first to access the dashboard.", "请先登录以访问用户面板。"};

constexpr auto DEFAULT_NICKNAME = "Player ";
constexpr double STEP_DELAY = 0.1;

// A profile without the flag counts as having a password. So an empty object gives `pass`, a flag
// of true gives `pass`, and a flag of false gives `oauth`.
LoginMethod login_method_of(const Json& profile) {
    constexpr auto FLAG = "has_usable_password_flag";
    return !profile.contains(FLAG) || is_truthy(field(profile, FLAG)) ? LoginMethod::pass
                                                                      : LoginMethod::oauth;
}

}  // namespace

Dashboard::Dashboard(GameScreen& table, std::filesystem::path library_dir)
    : table_(table), library_dir_(std::move(library_dir)) {}

void Dashboard::initialize_dashboard() {
    if (std::exchange(is_opening_, true)) return;
    table_.show_message(LOADING(table_.context.language()));
    ui::frame_clock().schedule_once(
        lifetime_, [this] { probe_connection(); }, STEP_DELAY);
}

void Dashboard::probe_connection() {
    Context& context = table_.context;
    const Language language = context.language();
    context.background.run(
        lifetime_,
        [probe = context.deployment.probe](std::stop_token stop) { return is_connected(probe, stop); },
        [this, language](bool is_online) { is_online ? fetch_profile(language) : report_offline(language); },
        [this, language] { give_up(language, UNREADABLE); });
}

void Dashboard::report_offline(Language language) {
    // Comes first, so the dashboard can be asked for again even while the warning is still waiting
    // to open.
    give_up(language, UNREADABLE);
    ui::frame_clock().schedule_once(
        lifetime_,
        [this, language] {
            open_warning_popup(table_.context, *table_.window(), {OFFLINE(language), UNREADABLE(language)});
        },
        STEP_DELAY);
}

void Dashboard::fetch_profile(Language language) {
    Context& context = table_.context;
    // A player who is not signed in is led to the login popup, whereas a sign-in without a token
    // ends the attempt with a message only.
    if (!context.account.IS_LOGGED_IN) {
        give_up(language, SIGN_IN_FIRST);
        APP_LOG(warn, "You need to log in first to access the dashboard.");
        return context.hooks.open_login_popup();
    }
    if (context.token_manager.access_token().empty()) {
        APP_LOG(warn, "No access token.");
        return give_up(language, UNREADABLE);
    }
    // `sign_in` is captured when the request starts. If that sign-in has ended by the time the
    // profile arrives, the profile belongs to a session that is over and no popup opens, but
    // `is_opening_` is cleared all the same.
    context.account_worker.run(
        lifetime_, [&api = context.api_client] { return api.get_data_profile(); },
        [this, language, sign_in = ui::Owner(context.sign_in)](const std::optional<Json>& profile) {
            is_opening_ = false;
            if (sign_in.alive()) open_dashboard_popup(language, profile);
        },
        [this, language] { give_up(language, UNREADABLE); });
}

void Dashboard::open_dashboard_popup(Language language, const std::optional<Json>& profile) {
    if (!profile) {
        APP_LOG(warn, "Failed to load user profile for dashboard.");
        return give_up(language, UNREADABLE);
    }
    Context& context = table_.context;
    DashboardVisit visit{
        .table = table_,
        .library_dir = library_dir_,
        .language = language,
        .title_name = context.texts.title_name(context.account.player_records.current_title_level),
        .nick_name = text_field(*profile, "nickname").value_or(DEFAULT_NICKNAME),
        .user_email = text_field(*profile, "email").value_or(""),
        .my_user_id = field(*profile, "user_id")};
    // The popup picks its password button by this value while it is being built, so it must be set
    // before the popup is shown.
    context.account.LOGGED_IN_METHOD = login_method_of(*profile);
    update_local_params(context, profile);

    show_dashboard_popup(std::move(visit));
    table_.show_message("");
}

void Dashboard::give_up(Language language, const Bilingual& reason) {
    is_opening_ = false;
    table_.show_message(reason(language));
}

}  // namespace varnok
