/*
 * Shows the server's leaderboards as tabs under an info line. build_tab reads one category into a
 * LeaderboardTab, hands it to the tab widget and puts off its rows to a timer, which calls
 * refresh. Theme changes and height changes of the info line are passed on to the tabs built so
 * far, through the pointers in tabs_.
 */
#include "panels/rankboard/leaderboard_panel.h"

#include <fmt/core.h>

#include <array>

#include "widgets/clock/frame_clock.h"

namespace varnok::panels {
namespace {

struct Category {
    std::string_view key;
    Bilingual name;
};

// The position here is the tab index: tab_names labels the tabs in this order and build_tab looks
// up the key by it.
constexpr std::array<Category, 3> CATEGORIES{{
    {"all", {"All time", "总体排名"}},
    {"monthly", {"Monthly", "每月排名"}},
    {"weekly", {"Weekly", "每周排名"}},
}};

constexpr Bilingual NO_DATA{"No data yet.", "暂无数据。"};
// Each translation needs its {} for the count; the text is chosen at run time, so the compiler
// does not check it.
constexpr Bilingual SHOWING{"Showing {} records", "显示 {} 条记录"};
constexpr Bilingual CLOSED{"Panel closed.", "面板已关闭。"};

/// The height of the tab buttons and of fresh rows, as a fraction of the info line's.
constexpr double LINE_FACTOR = 0.9;

std::vector<std::string> tab_names(Language language) {
    std::vector<std::string> names;
    for (const Category& category : CATEGORIES) names.push_back(category.name(language));
    return names;
}

}  // namespace

// The widgets are made from theme and language_, so those members must stay declared before
// info_label_ and custom_tabs_.
LeaderBoardPanel::LeaderBoardPanel(const LeaderBoardOptions& options)
    : OverlayPanel({.size_hint = options.size_hint, .pos_hint = options.pos_hint}, CLOSED(options.language)),
      theme(options.theme),
      lst_players_(options.lst_players),
      num_to_show_(options.num_to_show),
      language_(options.language),
      my_user_id_(options.my_user_id),
      info_label_(add<ui::Label>({.font_name = theme.font_name})),
      custom_tabs_(add<ui::CustomTabbedPanel>(
          {.size_hint = {1, theme.list_ratio}, .tab_names = tab_names(language_)})) {
    custom_tabs_.set_content_background_color(theme.bg_color);
    custom_tabs_.on_tab_switch.connect([this](int index, const std::string&) { build_tab(index); });
    for (auto* button : custom_tabs_.tab_buttons()) button->on_release.connect([this] { show_count(); });
    follow_height(info_label_, [this](double height) {
        custom_tabs_.tab_header_bar.set_height(LINE_FACTOR * height);
        for (const auto& [index, tab] : tabs_) tab->set_row_height(height);
    });
    // The first tab is built directly rather than through a tab switch. This also applies the
    // theme, so the constructor need not.
    build_tab(0);
}

void LeaderBoardPanel::apply_theme() {
    set_background(theme.bg_color);
    info_label_.set_color(theme.text_color);
    info_label_.set_font_size(1.2 * theme.font_sp);
    info_label_.set_size_hint({1, theme.info_bar_ratio});
    for (auto* button : custom_tabs_.tab_buttons()) {
        button->set_font_size(1.2 * theme.font_sp);
        button->set_color(theme.text_color);
    }

    const double row_height = LINE_FACTOR * info_label_.height();
    for (const auto& [index, tab] : tabs_) {
        tab->apply_theme(theme);
        tab->set_row_height(row_height);
    }
}

void LeaderBoardPanel::build_tab(int index) {
    const Json& category = field(lst_players_, CATEGORIES.at(index).key);
    auto content =
        ui::make<LeaderboardTab>(read_entries(category, num_to_show_, my_user_id_), language_, theme);
    // The reference is taken before content is moved away; from then on the tab widget keeps the
    // tab alive, and tabs_ only points to it.
    LeaderboardTab& tab = *content;
    tab.on_close().connect([this] { close_panel(); });
    tabs_[index] = &tab;
    custom_tabs_.set_tab_content(index, std::move(content));

    // The empty tab appears first and its rows follow 0.1 seconds later. Tying the timer to
    // while_open() drops it if the panel is closed in between.
    ui::frame_clock().schedule_once(
        while_open(), [this, &tab] { refresh(tab); }, FILL_DELAY);
    apply_theme();
}

void LeaderBoardPanel::refresh(LeaderboardTab& tab) {
    tab.build_rows(theme.font_name);
    apply_theme();
    show_count();
}

void LeaderBoardPanel::show_count() {
    // An answer that is no object, or an empty one, gives the "no data" text. An object whose
    // category is missing or empty still reports 0 records.
    if (!lst_players_.is_object() || lst_players_.empty()) return info_label_.set_text(NO_DATA(language_));
    // The selected tab must already be in tabs_, because at() throws otherwise. The count covers
    // all its entries, not just the rows in view.
    const std::size_t count = tabs_.at(custom_tabs_.selected_tab_index())->count();
    info_label_.set_text(fmt::format(fmt::runtime(SHOWING(language_)), count));
}

ui::BoxLayout* varnok_make_leaderboard_panel(const LeaderBoardOptions& options) {
    return new LeaderBoardPanel(options);
}

}  // namespace varnok::panels
