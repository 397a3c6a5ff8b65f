/*
 * Builds the dashboard popup from top to bottom and wires its buttons to the avatar upload,
 * account deletion, panels, feedback and password functions. The constructor stores a closer in
 * the visit before it adds a widget, and those functions receive that same visit, so they can
 * close the dashboard themselves. Texts and tabs are made once, from the account's state at that
 * moment. The requests are members of the popup and are handed to the functions that run them.
 */
#include "client/account/dashboard/dashboard_popup.h"

#include <fmt/format.h>

#include "client/account/dashboard/account_deletion.h"
#include "client/account/dashboard/avatar_upload.h"
#include "client/account/dashboard/dashboard_dialog.h"
#include "client/account/dashboard/feedback_form.h"
#include "client/account/dashboard/panel_entries.h"
#include "client/account/dashboard/password_change.h"
#include "client/state/avatars.h"
#include "common/text.h"
#include "widgets/controls/custom_divider.h"
#include "widgets/controls/custom_tabbed_panel.h"
#include "widgets/scene/image.h"
#include "widgets/scene/layouts.h"

namespace varnok {
namespace {

constexpr Bilingual DASHBOARD_TITLE{"Dashboard", "会员中心"};
constexpr Bilingual HELLO{"Hello, ", "你好, "};
constexpr Bilingual UPLOAD_AVATAR{"Upload Avatar", "上传头像"};
// Each text names its own language, so choosing the text by the visit's language also tells the
// player which one is in use.
constexpr Bilingual LANGUAGE{"Language: English", "当前语言: 简体中文"};

constexpr Bilingual STATS_TAB{"Game Stats", "游戏数据"};
// Both texts must keep the same six placeholders in the same order, since `make_stats_tab` fills
// them by position for either language.
constexpr Bilingual STATS{
    "Current Level: {}\nCurrent Title: {}\nTotal Winning Rounds: {}\nTotal Losing Rounds: {}\n"
    "Best Winning Score: {}\nWorst Losing Score: {}",
    "当前等级: {}\n当前称号: {}\n总胜局数: {}\n总负局数: {}\n最佳胜分: {}\n最差负分: {}"};

constexpr Bilingual ACCOUNT_TAB{"Account", "账号"};
constexpr Bilingual DELETE{"Delete", "删除账号"};

constexpr Bilingual FRIENDS_TAB{"Friends", "好友管理"};
constexpr Bilingual FRIENDS_OFFER{
    "•Check top players \n•See who have similar skills \n•Manage friends \n•Refer game to friends \n"
    "•Play together with friends",
    "•查看顶级玩家 \n•查看水平相近的玩家\n•管理好友名单 \n•推荐给好友 \n•和好友一起玩"};
constexpr Bilingual LEADERBOARD{"Leaderboard", "排行榜"};
constexpr Bilingual AROUND_ME{"Around Me", "排名相近"};
constexpr Bilingual FRIENDS_PANEL{"Friends Panel", "好友面板"};

constexpr Bilingual FEEDBACK{"Feedback", "反馈意见"};

// The seconds for which a button ignores further presses.
constexpr double DIALOG_INTERVAL = 2;
constexpr double PANEL_INTERVAL = 5;
constexpr double UPLOAD_INTERVAL = 5;

class DashboardPopup : public DashboardDialog {
public:
    explicit DashboardPopup(DashboardVisit opening)
        : DashboardDialog(std::move(opening), DASHBOARD_TITLE, {0.5, 0.95}) {
        // Needed before a button can be pressed: `send_feedback` and the panel functions call it
        // without checking, and an empty `std::function` throws when called.
        visit.close_dashboard = closer();
        add_greeting();
        add_info_box();
        column.add<ui::CustomDivider>({.height = 2 * context.metrics.scale});
        add_tabs();
        add_bottom_bar();
    }

private:
    double spacing() const { return context.metrics.spacing(); }

    ui::RoundedLabelOptions left_aligned(std::string text, ui::SizeHint size_hint) const {
        ui::RoundedLabelOptions caption = themed_caption(context, std::move(text), size_hint);
        caption.halign = ui::HAlign::LEFT;
        return caption;
    }

    void add_greeting() {
        ui::LabelOptions greeting =
            themed_label(context, tr(HELLO) + isolate(visit.nick_name) + "!", {1, 0.07});
        greeting.color = context.theme.caption_color();
        // The greeting is confined to its own box and shortened there, so that a long nickname
        // does not spread over what lies below.
        greeting.text_box = ui::TextBox::SIZE;
        greeting.shorten = true;
        column.add<ui::Label>(greeting);
    }

    void add_info_box() {
        auto& info_box =
            column.add<ui::GridLayout>({.size_hint = {1, 0.4}, .cols = 2, .spacing = spacing() / 2});
        add_avatar_box(info_box);

        ui::RoundedLabelOptions lang_label = themed_plate(context, tr(LANGUAGE), {1, 0.25});
        lang_label.halign = ui::HAlign::LEFT;
        lang_label.text_box = ui::TextBox::SIZE;
        lang_label.padding = {spacing(), 0};
        auto& label_box = info_box.add<ui::FloatLayout>({.size_hint = {0.65, 1}});
        label_box.add<ui::RoundedLabel>(lang_label);

        // Lies in the lower part of the box: with its top at 0.35 and a height of 0.3 it covers
        // 0.05 to 0.35 of the box's height.
        ui::LabelOptions upload_line = message_line({1, 0.3});
        upload_line.pos_hint = {.center_x = 0.5, .top = 0.35};
        // Kept as a member because the upload button, which `add_avatar_box` has already made,
        // looks it up when pressed.
        upload_line_ = &label_box.add<ui::Label>(upload_line);
    }

    void add_avatar_box(ui::Widget& parent) {
        auto& box = parent.add<ui::BoxLayout>(
            {.size_hint = {0.35, 1}, .orientation = ui::VERTICAL, .spacing = spacing() / 2});
        // After an upload the setting holds the address of the server's copy, so the image needs a
        // fetcher as well as a source.
        auto& avatar_img = box.add<ui::Image>(
            {.size_hint = {1, 0.75},
             .source = avatar_source(context.resources, context.settings.params.avatar_files[0], 0),
             .nocache = true,
             .fetcher = avatar_fetcher(context)});
        add_button(box, tr(UPLOAD_AVATAR),
                   [this, &avatar_img] {
                       upload_avatar(visit, {avatar_img, *upload_line_}, upload_);
                   },
                   UPLOAD_INTERVAL, {1, 0.25});
    }

    void add_tabs() {
        // Names and contents are collected side by side first, because the panel takes all the
        // names when it is built and the contents by index afterwards. Adding through `add_tab`
        // keeps the two lists in step: on iOS, where the account tab and its delete button are
        // left out, Friends gets index 1, elsewhere 2.
        ui::TabbedPanelOptions options{.size_hint = {1, 0.5},
                                       .font_size = context.metrics.font_size,
                                       .tab_height = 1.5 * context.metrics.font_size};
        ui::Widget::Children contents;
        const auto add_tab = [&](const Bilingual& name, std::shared_ptr<ui::Widget> content) {
            options.tab_names.push_back(tr(name));
            contents.push_back(std::move(content));
        };
        add_tab(STATS_TAB, make_stats_tab());
        if (context.host.PLAT_FORM != platform::Platform::IOS) add_tab(ACCOUNT_TAB, make_account_tab());
        add_tab(FRIENDS_TAB, make_friends_tab());

        auto& tabs = column.add<ui::CustomTabbedPanel>(options);
        tabs.set_content_background_color(context.theme.button_color.with_alpha(0.4));
        for (int index = 0; const auto& content : contents) tabs.set_tab_content(index++, content);
    }

    std::shared_ptr<ui::Widget> make_stats_tab() const {
        const PlayerRecords& records = context.account.player_records;
        // The format depends on the language and is known only at run time, so fmt can't check it
        // at compile time. A placeholder without an argument would throw when the tab is built.
        return ui::make<ui::RoundedLabel>(
            left_aligned(fmt::format(fmt::runtime(tr(STATS)), records.current_level, visit.title_name,
                                     records.total_winning_rounds, records.total_losing_rounds,
                                     records.best_winning_score, records.worst_losing_score),
                         {1, 1}));
    }

    std::shared_ptr<ui::Widget> make_account_tab() {
        auto tab = ui::make<ui::FloatLayout>();
        add_button(*tab, tr(DELETE), [this] { delete_account(visit, deletion_); }, DIALOG_INTERVAL,
                   {0.3, 0.25});
        return tab;
    }

    std::shared_ptr<ui::Widget> make_friends_tab() {
        auto grid = ui::make<ui::GridLayout>({.size_hint = {1, 0.9},
                                              .pos_hint = ui::CENTERED,
                                              .cols = 2,
                                              .spacing = spacing(),
                                              .padding = spacing()});
        grid->add<ui::RoundedLabel>(left_aligned(tr(FRIENDS_OFFER), {0.6, 1}));

        auto& buttons = grid->add<ui::BoxLayout>(spaced_column(context, {0.4, 1}));
        const auto add_entry = [&](const Bilingual& text, std::function<void()> open) {
            add_button(buttons, tr(text), std::move(open), PANEL_INTERVAL, {1, 0.3});
        };
        // Both ranking entries open the same panel and share `ranking_`; the flag alone decides
        // what is asked of the server.
        add_entry(LEADERBOARD, [this] { open_leaderboard_panel(visit, /*is_around_me=*/false, ranking_); });
        add_entry(AROUND_ME, [this] { open_leaderboard_panel(visit, /*is_around_me=*/true, ranking_); });
        add_entry(FRIENDS_PANEL, [this] { initialize_friend_panel(visit); });
        return grid;
    }

    void add_bottom_bar() {
        // Read once and captured by value, so the button's caption and what `change_password` is
        // told agree. With `oauth` there is no usable password yet, so the button offers to set
        // one; otherwise it offers to change it.
        const LoginMethod method = context.account.LOGGED_IN_METHOD;
        auto& bar = add_button_bar({0.7, 0.1});
        add_button(bar, tr(FEEDBACK), [this] { send_feedback(visit); }, DIALOG_INTERVAL, {0.3, 1});
        add_button(bar, tr(method == LoginMethod::oauth ? SET_PASSWORD : CHANGE_PASSWORD),
                   [this, method] { change_password(visit, method, password_link_); }, DIALOG_INTERVAL,
                   {0.5, 1});
        // Needs no interval, because the closer does nothing once the popup is gone.
        add_button(bar, tr(CLOSE_TEXT), closer(), 0, {0.2, 1});
    }

    ui::Label* upload_line_ = nullptr;
    SingleRequest upload_;
    SingleRequest deletion_;
    SingleRequest ranking_;
    SingleRequest password_link_;
};

}  // namespace

void show_dashboard_popup(DashboardVisit visit) {
    // Fetched before the move, as the visit's contents can't be relied on after it.
    ui::Window& window = visit.window();
    ui::make<DashboardPopup>(std::move(visit))->open(window);
}

}  // namespace varnok
