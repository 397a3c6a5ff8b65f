/*
 * Ties the parts of the client together through callbacks, so that the table and the context can
 * open popups, sign in or start the tour without knowing who does it. The constructor sets the
 * hooks that work without a table; `make_table` adds those that need one. Until a table has been
 * made, `start_tour` and `update_ui` do nothing.
 */
#include "client/shell/features.h"

#include "client/account/sign_in/login_popup.h"
#include "client/help/help_popup.h"
#include "client/settings/language_switch.h"
#include "client/settings/settings_popup.h"
#include "client/table/single_player_screen.h"

namespace varnok {
namespace {

void connect_settings(SinglePlayerScreen& screen) {
    GameScreen& table = screen.root;
    table.actions.open_settings_popup = [&table] { open_settings_popup(table); };
    table.actions.change_gui_language = [&screen] { change_gui_language(screen); };
    // Replaces the hook from the constructor, which set only the window title. Nothing is lost,
    // since `relabel_table` sets the title as well. These callbacks hold the screen by reference
    // and must not run after it is gone.
    table.context.hooks.on_language_changed = [&screen] { relabel_table(screen); };
}

}  // namespace

Features::Features(Context& context, ui::Window& window)
    : session(context),
      google_sign_in(session),
      context_(context),
      window_(window),
      tour_(window, context.metrics, context.language()) {
    context.hooks.on_language_changed = [this] { window_.set_title(context_.texts.window_title); };
    context.hooks.open_login_popup = [this] { open_login_popup(session, google_sign_in, window_); };
    context.hooks.on_logout_success = [this](bool account_deleted) {
        session.on_logout_success(account_deleted);
    };
    context.hooks.on_deep_link_url = [this](const std::string& url) {
        google_sign_in.on_deep_link_url(oauth_platform(context_.host.PLAT_FORM), url);
    };
    google_sign_in.bind_deep_links();
}

std::shared_ptr<ui::Screen> Features::make_table(std::string name) {
    const auto screen = ui::make<SinglePlayerScreen>(context_, window_, std::move(name), round_sources);
    game_app_ = screen.get();

    GameScreen& table = screen->root;
    context_.hooks.show_message = [&table](const std::string& text) { table.show_message(text); };
    context_.hooks.on_own_seat_changed = [&table] { table.update_player_local_display(); };
    table.actions.open_help_popup = [this] { open_help_popup(context_, window_, [this] { start_tour(); }); };
    connect_settings(*screen);
    // `emplace` drops the dashboard of an earlier table and builds one for this table. The action
    // below goes through `dashboard_` at each call, so it reaches the current one.
    dashboard_.emplace(table);
    table.actions.initialize_dashboard = [this] { dashboard_->initialize_dashboard(); };
    // A copy of the hook set in the constructor, so the table's button and the context open the
    // same popup.
    table.actions.open_login_popup = context_.hooks.open_login_popup;
    session.attach(table);
    return screen;
}

void Features::start_tour() {
    if (game_app_) tour_.start_single_player_tour(game_app_->root, context_.language());
}

void Features::update_ui() {
    if (game_app_) game_app_->root.update_ui();
}

// Sign-in is cancelled whether or not there is a table; a round can be running only once there is
// one.
void Features::stop() {
    google_sign_in.cancel();
    if (game_app_) game_app_->round.stop();
}

}  // namespace varnok
