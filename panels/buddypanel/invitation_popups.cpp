/*
 * Shows the popups for inviting someone into the game: a notice that an address is not registered,
 * and a form that edits and sends a referral mail. referral_mail fills the draft, open_refer_popup
 * lets the player change it, and confirming sends it through the mail host. Both popups get their
 * title and font from make_popup. Their handlers are owned by buttons inside the popup and refer
 * back to it without owning it.
 */
#include "panels/buddypanel/invitation_popups.h"

#include <fmt/core.h>

#include "common/text.h"
#include "widgets/controls/rounded_button.h"
#include "widgets/controls/rounded_label.h"
#include "widgets/scene/popup.h"
#include "widgets/scene/text_input.h"
#include "widgets/tapguard/tapguard.h"

namespace varnok::panels {
namespace {

constexpr Bilingual INVITE_TITLE{"Invite Friend", "邀请好友"};
constexpr Bilingual NOT_REGISTERED{"User {} has not registered yet.\nPlease send invitation first.",
                                   "用户 {} 还没有注册。\n请先邀请他加入游戏。"};
constexpr Bilingual OK{"OK", "确定"};

constexpr Bilingual REFER_TITLE{"Refer Friends", "推荐好友"};
constexpr Bilingual RECIPIENT_PROMPT{"Please enter your friend's email", "请输入好友的电子邮件"};
constexpr Bilingual SUBJECT{"Invitation from {}", "来自{}的邀请"};
// referral_mail fills the placeholders by position: first the site address, then the nickname. A
// translation must keep that order. The Chinese text puts "/?lang=zh-hans" right behind the
// address, so an address ending in "/" would give a double slash.
constexpr Bilingual MESSAGE{
    "Hello! I'm playing the Varnok poker card game and would like to invite you to join me. \n"
    "Download the game at: {}. \n"
    "After registering, you can add me as a friend. Looking forward to your joining!\n"
    "--- Your friend: {}",
    "您好！我正在玩Varnok扑克牌游戏，想邀请您一起玩。\n"
    "去这个网站下载游戏: {}/?lang=zh-hans。\n"
    "注册后可以加我为好友。期待您的加入!\n"
    "--- 您的朋友： {}"};
constexpr Bilingual CONFIRM{"Confirm", "确定"};
constexpr Bilingual CANCEL{"Cancel", "取消"};

constexpr double CONFIRM_INTERVAL = 0.3;

std::shared_ptr<ui::Popup> make_popup(std::string title, ui::SizeHint size_hint, const FriendsTheme& theme) {
    return ui::make<ui::Popup>({.size_hint = size_hint,
                                .title = std::move(title),
                                .title_align = ui::HAlign::CENTER,
                                .title_font = theme.font_name,
                                .title_size = theme.font_sp});
}

// The height is a share of the parent: 0.1 in the column of the notice, but 1 in the button bar of
// the form, which is itself only 0.15 of its popup.
ui::RoundedButton& add_button(ui::Widget& parent, std::string text, double height,
                              const FriendsTheme& theme) {
    return parent.add<ui::RoundedButton>({.size_hint = {0.4, height},
                                          .text = std::move(text),
                                          .font_size = theme.font_sp,
                                          .font_name = theme.font_name});
}

}  // namespace

void open_invite_popup(ui::Window& window, const std::string& email, Language language,
                       const FriendsTheme& theme) {
    const auto popup = make_popup(INVITE_TITLE(language), {0.4, 0.4}, theme);
    auto& content = popup->set_content<ui::BoxLayout>({.orientation = ui::VERTICAL, .spacing = 6});
    // The address is outside text inside a sentence, so it is isolated and shortened for display;
    // the string passed in stays as it was.
    content.add<ui::RoundedLabel>(
        {.size_hint = {1, 0.15},
         .text = fmt::format(fmt::runtime(NOT_REGISTERED(language)), isolate(email)),
         .font_size = theme.font_sp,
         .font_name = theme.font_name,
         .text_box = ui::TextBox::SIZE});
    // The handler takes a plain reference. Holding the shared pointer would close a circle from
    // popup to button to handler and back, and the popup would never be freed.
    add_button(content, OK(language), 0.1, theme).on_release.connect([&view = *popup] { view.dismiss(); });
    // The local pointer ends with this function, so from here on the popup lives by what the
    // window keeps of it.
    popup->open(window);
}

Mail referral_mail(const std::string& email, const std::string& my_nickname, const std::string& site_address,
                   Language language) {
    // The nickname "Ann" gives the subject "Invitation from Ann". Nickname and site address go in
    // as they are, without the isolation marks used for labels, so those marks do not end up in
    // the mail.
    return {.to_email = email.empty() ? RECIPIENT_PROMPT(language) : email,
            .subject = fmt::format(fmt::runtime(SUBJECT(language)), my_nickname),
            .body = fmt::format(fmt::runtime(MESSAGE(language)), site_address, my_nickname)};
}

void open_refer_popup(ui::Window& window, const Mail& draft, const MailHost& host, Language language,
                      const FriendsTheme& theme) {
    const auto popup = make_popup(REFER_TITLE(language), {0.4, 0.5}, theme);
    auto& content = popup->set_content<ui::BoxLayout>({.orientation = ui::VERTICAL, .spacing = 10});
    // The recipient, the message and the button bar take 0.15, 0.7 and 0.15 of the height, which
    // add up to 1; a larger share for one has to come from another.
    auto& refer_input = content.add<ui::TextInput>({.size_hint = {1, 0.15},
                                                    .text = draft.to_email,
                                                    .font_size = 0.8 * theme.font_sp,
                                                    .font_name = theme.font_name});
    auto& message_input = content.add<ui::TextInput>({.size_hint = {1, 0.7},
                                                      .text = draft.body,
                                                      .font_size = 0.8 * theme.font_sp,
                                                      .font_name = theme.font_name,
                                                      .multiline = true});
    // The host and the subject are copied, since the arguments may be gone by the time of the
    // press. The two inputs can be held by reference because they belong to the same popup as the
    // button.
    auto on_refer = [&view = *popup, &refer_input, &message_input, host, subject = draft.subject] {
        // Both fields are read at the press, so the player's edits count, while the subject has no
        // field and stays as drafted. This comes before the dismissal, after which the inputs may
        // no longer exist.
        send_email(host, {trim(refer_input.text()), subject, trim(message_input.text())});
        view.dismiss();
    };

    auto& button_bar = content.add<ui::BoxLayout>({.size_hint = {0.6, 0.15}, .pos_hint = ui::CENTERED});
    // The interval keeps a double click from sending the mail twice. Cancel only dismisses the
    // popup and is connected directly.
    ui::bind_debounced_once(add_button(button_bar, CONFIRM(language), 1, theme).on_release,
                            std::move(on_refer), CONFIRM_INTERVAL);
    add_button(button_bar, CANCEL(language), 1, theme).on_release.connect([&view = *popup] {
        view.dismiss();
    });
    popup->open(window);
}

}  // namespace varnok::panels
