/*
 * Lays out the friends panel and keeps its widgets and rows in the current theme. The constructor
 * adds the bars, the info line and the list, then schedules the first refresh. Each load ends in
 * show_rows, which notes the font, fills the list and applies the theme, while the list calls
 * make_row for the rows it wants. What the buttons set going reports back through the info line.
 */
#include "panels/buddypanel/friends_panel.h"

#include "widgets/tapguard/tapguard.h"

namespace varnok::panels {
namespace {

constexpr Bilingual EMAIL{"Email", "电子邮件"};
constexpr Bilingual ADD_FRIEND{"Add Friend", "添加好友"};
constexpr Bilingual REFER_GAME{"Refer Game", "介绍游戏"};
constexpr Bilingual REFRESH_LIST{"Refresh List", "刷新列表"};
constexpr Bilingual CREATE_TABLE{"Create Table", "创建牌桌"};
constexpr Bilingual CLOSE{"Close", "关闭"};
constexpr Bilingual CLOSED{"Friends panel closed.", "好友面板已关闭。"};

constexpr double BUTTON_INTERVAL = 0.5;

}  // namespace

// The worker pointer is dereferenced here, so it must not be null. theme and language_ are
// declared before the widgets, whose initialisers read them; moving them below would hand the
// widgets unset values.
FriendsPanel::FriendsPanel(const FriendsPanelOptions& options)
    : OverlayPanel({.size_hint = options.size_hint, .pos_hint = options.pos_hint}, CLOSED(options.language)),
      theme(options.theme),
      service_(options.service),
      worker_(*options.worker),
      language_(options.language),
      my_nickname_(options.my_nickname),
      site_address_(options.site_address),
      mail_(options.mail),
      top_bar_(add<ui::BoxLayout>({.spacing = GAP})),
      email_input_(top_bar_.add<ui::TextInput>(
          {.size_hint = {0.4, 1}, .hint_text = EMAIL(language_), .font_name = theme.font_name})),
      info_label_(add<ui::Label>({.font_name = theme.font_name,
                                  .halign = ui::HAlign::CENTER,
                                  .text_box = ui::TextBox::SIZE,
                                  .shorten = true})),
      list_(add<RowList<FriendEntry, FriendRow>>(
          [this](FriendEntry& entry, std::size_t) { return make_row(entry); }, FriendRow::HEIGHT)) {
    build_top_bar();
    build_bottom_bar();
    follow_height(top_bar_, [this](double height) { list_.set_row_height(height); });
    // The first load waits for the clock, so it starts on a finished panel, and being bound to
    // while_open() it does not start on one that has closed meanwhile.
    ui::frame_clock().schedule_once(
        while_open(), [this] { refresh_all(); }, FILL_DELAY);
    // Comes after both bars are built, as it sizes the buttons they have put into buttons_.
    apply_theme();
}

void FriendsPanel::build_top_bar() {
    const auto add_action = [this](const Bilingual& text, std::function<void()> action) {
        // Sending and refreshing have latches as well, but Refer Game has none: for it, this
        // interval alone keeps a double click from opening two popups.
        ui::bind_debounced_once(add_button(top_bar_, text, 0.2).on_release, std::move(action),
                                BUTTON_INTERVAL);
    };
    add_action(ADD_FRIEND, [this] { on_send(); });
    add_action(REFER_GAME, [this] { refer_friends(); });
    add_action(REFRESH_LIST, [this] { refresh_all(); });
}

void FriendsPanel::build_bottom_bar() {
    auto& bar = add<ui::BoxLayout>(
        {.size_hint = {0.5, theme.bottom_bar_ratio}, .pos_hint = ui::CENTERED, .spacing = GAP});
    add_button(bar, CREATE_TABLE, 0.4).set_disabled(true);
    add_button(bar, CLOSE, 0.4).on_release.connect([this] { close_panel(); });
}

ui::RoundedButton& FriendsPanel::add_button(ui::BoxLayout& bar, const Bilingual& text, double width) {
    return *buttons_.emplace_back(&bar.add<ui::RoundedButton>(
        {.size_hint = {width, 1}, .text = text(language_), .font_name = theme.font_name}));
}

void FriendsPanel::show_rows(std::vector<FriendEntry> entries) {
    // Set before the list is filled, because make_row reads it. Rows made later for the same
    // entries get this font too, so one list does not mix two fonts when theme.font_name changes
    // in between.
    rows_font_ = theme.font_name;
    list_.show(std::move(entries));
    apply_theme();
}

std::shared_ptr<FriendRow> FriendsPanel::make_row(FriendEntry& entry) {
    // The controller is a private base, so the conversion has to be made here, inside the class;
    // ui::make could not do it.
    FriendController& controller = *this;
    auto row = ui::make<FriendRow>(entry, controller, language_, rows_font_);
    // Taken from applied_ and not from theme, so that a row made between a change of the theme and
    // apply_theme matches its neighbours.
    row->set_styles(applied_);
    return row;
}

void FriendsPanel::apply_theme() {
    set_background(theme.bg_color);
    info_label_.set_color(theme.text_color);
    info_label_.set_font_size(theme.font_sp);
    email_input_.set_font_size(0.9 * theme.font_sp);
    for (ui::RoundedButton* button : buttons_) button->set_font_size(1.2 * theme.font_sp);

    top_bar_.set_size_hint({1, theme.top_bar_ratio});
    info_label_.set_size_hint({1, theme.info_bar_ratio});
    list_.set_size_hint({1, theme.list_ratio});

    list_.set_background(theme.list_bg_color);
    applied_ = theme;
    for (FriendRow* row : list_.rows()) row->set_styles(theme);
    list_.set_row_height(1.2 * top_bar_.height());
}

// The header's declaration gives this C linkage, so the exported symbol is the plain name.
// FRIENDS_PANEL_FACTORY must spell it the same way, or the lookup by name fails.
ui::BoxLayout* varnok_make_friends_panel(const FriendsPanelOptions& options) {
    return new FriendsPanel(options);
}

}  // namespace varnok::panels
