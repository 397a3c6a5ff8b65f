/*
 * Opens the leaderboard and the friends panel, whose factories are loaded from libraries when they
 * are asked for. A missing factory ends the attempt before a request is sent or a panel is laid
 * over the table. The leaderboard appears once its data has arrived, while the friends panel is
 * handed a service and a worker instead. Either panel is owned by the table and is removed when
 * the sign-in ends.
 */
#include "client/account/dashboard/panel_entries.h"

#include "client/account/dashboard/shared_library.h"
#include "panels/buddypanel/buddypanel.h"
#include "panels/rankboard/rankboard.h"
#include "services/buddylink/friends_service.h"

namespace varnok {
namespace {

constexpr Bilingual FAILED{"Failed to load data.", "无法加载数据。"};
constexpr Bilingual EMPTY{"Data is empty.", "数据为空。"};
constexpr Bilingual NO_LIBRARY{"This panel could not be loaded. Please reinstall the game.",
                               "无法加载此面板，请重新安装游戏。"};

constexpr double FRIENDS_PANEL_DELAY = 0.1;

/// Null when it cannot be had, in which case the dashboard has made way for a message.
template <typename Factory>
Factory* obtain(const DashboardVisit& visit, const char* library, const char* symbol) {
    auto* factory = load_factory<Factory>(visit.library_dir, library, symbol);
    if (!factory) {
        visit.say(NO_LIBRARY);
        visit.close_dashboard();
    }
    return factory;
}

/// The panel shows one account's data, so it leaves with that sign-in at the latest.
void lay_over(GameScreen& table, ui::BoxLayout* new_panel) {
    // The factory hands over a bare pointer and the `shared_ptr` made here takes ownership of it,
    // so the caller must not delete or wrap it again.
    ui::Widget& panel = table.add_widget(std::shared_ptr<ui::BoxLayout>(new_panel));
    // Connected for the panel's lifetime only, because the panel may go before the sign-in ends
    // and the captured reference would then dangle.
    table.context.on_sign_in_ended.connect(panel.lifetime(), [&panel] { panel.remove_from_parent(); });
}

void show_leaderboard(const DashboardVisit& visit, panels::LeaderBoardFactory* make_panel, const Json& answer,
                      int num_to_show) {
    if (is_truthy(field(answer, "error")) || bool_field(answer, "ok") == false) return visit.say(FAILED);
    const Json& lst_players = field(answer, "results_by_category");
    // Anything but an object counts as empty, so both {} and [] end here, and the factory gets at
    // least one category.
    if (!lst_players.is_object() || lst_players.empty()) return visit.say(EMPTY);

    const Context& context = visit.context();
    lay_over(visit.table, make_panel({.size_hint = {0.5, 0.85},
                                      .pos_hint = ui::CENTERED,
                                      .lst_players = lst_players,
                                      .num_to_show = num_to_show,
                                      .language = visit.language,
                                      .my_user_id = visit.my_user_id,
                                      .theme = {.font_name = context.resources.font_regular,
                                                .font_sp = context.metrics.font_size}}));
}

panels::MailHost mail_host(const Host& host) {
    panels::MailHost mail{
        .PLAT_FORM = host.PLAT_FORM, .android = host.android_mail, .system_browser = host.system_browser};
    // The callback keeps its own copy of `ios` and no reference to `host`. Without an iOS host the
    // function stays empty.
    if (host.ios) mail.ios_open_url = [ios = host.ios](const std::string& url) { ios->open_url(url); };
    return mail;
}

void on_open_friend_panel(const DashboardVisit& visit, std::shared_ptr<services::FriendsService> service) {
    const auto make_panel = obtain<panels::FriendsPanelFactory>(visit, panels::FRIENDS_PANEL_LIBRARY,
                                                                panels::FRIENDS_PANEL_FACTORY);
    if (!make_panel) return;

    Context& context = visit.context();
    lay_over(visit.table, make_panel({.size_hint = {0.96, 0.9},
                                      .pos_hint = ui::CENTERED,
                                      .service = std::move(service),
                                      .worker = &context.account_worker,
                                      .language = visit.language,
                                      .my_nickname = context.settings.params.nickname,
                                      .site_address = context.deployment.SITE_BASE_URL,
                                      .mail = mail_host(context.host),
                                      .theme = {.bg_color = {0.06, 0.07, 0.09},
                                                .font_name = context.resources.font_regular,
                                                .font_sp = context.metrics.font_size,
                                                .top_bar_ratio = 0.06,
                                                .info_bar_ratio = 0.06,
                                                .list_ratio = 0.85}}));
}

}  // namespace

void open_leaderboard_panel(const DashboardVisit& visit, bool is_around_me, const SingleRequest& request) {
    const auto make_panel =
        obtain<panels::LeaderBoardFactory>(visit, panels::LEADERBOARD_LIBRARY, panels::LEADERBOARD_FACTORY);
    if (!make_panel) return;

    Context& context = visit.context();
    const int num_to_show = context.game.num_leaderboard_entries;
    // The answer may come after the dashboard has closed, so the handler keeps its own copy of the
    // visit. It closes the dashboard in either case but shows the panel only under the same
    // sign-in, since the answer and `my_user_id` belong to that account.
    request.run(
        context,
        [&api = context.api_client, num_to_show, is_around_me] {
            return api.get_leaderboard(num_to_show, is_around_me);
        },
        [visit, make_panel, num_to_show](const Json& answer, bool is_same_sign_in) {
            visit.close_dashboard();
            if (is_same_sign_in) show_leaderboard(visit, make_panel, answer, num_to_show);
        });
}

void initialize_friend_panel(const DashboardVisit& visit) {
    const auto make_service = obtain<services::FriendsServiceFactory>(
        visit, services::FRIENDS_SERVICE_LIBRARY, services::FRIENDS_SERVICE_FACTORY);
    if (!make_service) return;

    // Shared, because the callback has to hold the service until the panel takes it over, and a
    // callback kept in a `std::function` must be copyable.
    const std::shared_ptr<services::FriendsService> service(make_service(visit.context().api_client));
    visit.close_dashboard();
    // Tied to the sign-in and not to the dashboard, which has just been closed and whose end would
    // take the callback with it. If the sign-in ends during the delay, no panel opens.
    ui::frame_clock().schedule_once(
        visit.context().sign_in, [visit, service] { on_open_friend_panel(visit, service); },
        FRIENDS_PANEL_DELAY);
}

}  // namespace varnok
