/*
 * Builds one line of the friends list from an entry and ties its controls to the controller. The
 * constructor makes the controls of all three kinds and shows those that fit the entry; a press
 * only hands an id to the controller, which does the work. The presence colours and the text sizes
 * come from set_styles, so a new row needs that call before it is shown, and again whenever the
 * theme changes.
 */
#include "panels/buddypanel/friend_row.h"

#include <cmath>

#include "common/text.h"
#include "widgets/controls/rounded_button.h"
#include "widgets/controls/rounded_label.h"
#include "widgets/scene/check_box.h"

namespace varnok::panels {
namespace {

constexpr Bilingual ACCEPT{"Accept", "接受"};
constexpr Bilingual DECLINE{"Decline", "拒绝"};
constexpr Bilingual CANCEL_REQUEST{"Cancel", "取消"};
constexpr Bilingual UNFRIEND{"Unfriend", "解除"};
constexpr Bilingual PLAY{"Play ...", "一起玩"};
constexpr Bilingual LEVEL{"Level", "等级"};

constexpr ui::Color TOGETHER_BG_COLOR{0.45, 0.35, 0.25};

std::string name_text(const FriendEntry& entry, Language language) {
    // Without an email the level is left out. With one, nickname "Ann" and level "3" give "Ann
    // (Level: 3)", where only the nickname is isolated.
    if (entry.email.empty()) return isolate(entry.nickname);
    return isolate(entry.nickname) + " (" + LEVEL(language) + ": " + entry.current_level + ")";
}

}  // namespace

// The children are added in the order in which the header declares the members. entry_ has to stay
// declared before name_label_, whose text is read from it.
FriendRow::FriendRow(FriendEntry& entry, FriendController& controller, Language language,
                     const std::string& font_name)
    : BoxLayout({.size_hint = {1, ui::NONE}, .size = {0, HEIGHT}}, ui::HORIZONTAL, 5, 5),
      entry_(entry),
      dot_(add<ui::Label>({.size_hint = {0.06, 1}, .text = "●", .font_name = font_name})),
      table_(add<ui::Label>({.size_hint = {0.06, 1}, .text = "■", .font_name = font_name})),
      name_label_(add<NameLabel>(0.2, name_text(entry_, language), font_name)),
      actions_(add<ui::BoxLayout>({.size_hint = {0.65, 1}, .spacing = 6})) {
    // Every row has all five controls, so that each keeps its own column down the list.
    const RequestId request = entry_.request_id;
    // The ids are captured by value, so a press does not read the entry. A friend has request_id
    // 0, but its request buttons are hidden.
    const UserId user = entry_.user_id;
    add_button(FriendKind::INBOX, ACCEPT(language), [&controller, request] { controller.accept(request); });
    add_button(FriendKind::INBOX, DECLINE(language), [&controller, request] { controller.decline(request); });
    add_button(FriendKind::OUTBOX, CANCEL_REQUEST(language),
               [&controller, request] { controller.cancel(request); });
    add_button(FriendKind::FRIEND, UNFRIEND(language), [&controller, user] { controller.unfriend(user); });
    add_together_box(controller, language);
}

void FriendRow::add_button(FriendKind kind, std::string text, std::function<void()> action) {
    auto& button = actions_.add<ui::RoundedButton>({.size_hint = {1, 1}, .text = std::move(text)});
    button.set_visible(entry_.kind == kind);
    button.on_release.connect(std::move(action));
    captions_.push_back(&button);
}

void FriendRow::add_together_box(FriendController& controller, Language language) {
    auto& box = actions_.add<ui::BoxLayout>();
    box.set_visible(entry_.kind == FriendKind::FRIEND);
    captions_.push_back(&box.add<ui::RoundedLabel>(
        {.size_hint = {0.7, 1}, .text = PLAY(language), .bg_color = TOGETHER_BG_COLOR}));
    auto& tick = box.add<ui::CheckBox>({.size_hint = {0.3, 1}, .active = entry_.together});
    // Connected after the box has got its first state from the entry, so a row made anew for a
    // ticked friend does not report that friend again.
    tick.on_active.connect([this, &controller](bool ticked) {
        entry_.together = ticked;
        controller.together(ticked, entry_.user_id, entry_.nickname);
    });
}

void FriendRow::set_styles(const FriendsTheme& theme) {
    const double large = 1.2 * theme.font_sp;
    set_background(theme.row_bg_color);
    name_label_.set_full_size(theme.font_sp);
    name_label_.set_color(theme.text_color);
    // The two markers get whole sizes, the captions do not: a font_sp of 14 gives 16.8, so the
    // markers are drawn at 16 and the captions at 16.8.
    dot_.set_font_size(std::trunc(large));
    dot_.set_color(entry_.online ? theme.dot_online_color : theme.dot_offline_color);
    table_.set_font_size(std::trunc(large));
    table_.set_color(entry_.on_table ? theme.table_online_color : theme.table_offline_color);
    for (ui::Label* caption : captions_) caption->set_font_size(large);
}

}  // namespace varnok::panels
