#pragma once

#include <memory>
#include <string>

#include "common/language.h"
#include "panels/buddypanel/mail_host.h"
#include "widgets/scene/box_layout.h"

namespace varnok::services {
class FriendsService;
}
namespace varnok::ui {
class JobRunner;
}

namespace varnok::panels {

struct FriendsTheme {
    ui::Color bg_color{0.1, 0.1, 0.12};
    ui::Color list_bg_color{0.1, 0.11, 0.13};
    ui::Color row_bg_color{0.18, 0.2, 0.24};
    ui::Color text_color = ui::WHITE;
    ui::Color dot_online_color{0, 1, 0};
    ui::Color dot_offline_color{0.6, 0.6, 0.6};
    ui::Color table_online_color{0, 1, 0};
    ui::Color table_offline_color{0.6, 0.6, 0.6};
    std::string font_name = "NotoSansSC-Regular.ttf";
    double font_sp = 14;

    // Shares of the panel's height.
    double top_bar_ratio = 0.1;
    double info_bar_ratio = 0.08;
    double list_ratio = 0.7;
    double bottom_bar_ratio = 0.1;
};

struct FriendsPanelOptions {
    ui::SizeHint size_hint;
    ui::PosHint pos_hint;
    std::shared_ptr<services::FriendsService> service;  ///< Shared with the requests under way.
    ui::JobRunner* worker = nullptr;  ///< Makes the requests, one after the other. Outlives the panel.
    Language language = Language::ENG;
    std::string my_nickname;
    std::string site_address;  ///< Where a referral mail sends its reader; without a trailing "/".
    MailHost mail;
    FriendsTheme theme;
};

/// The entry of libbuddypanel.so, which is loaded by name on first use. The caller owns the panel, and adds
/// it to a layout. It loads its list by itself; Close leaves a word with the `ui::MessageHost` above it and
/// removes it.
extern "C" ui::BoxLayout* varnok_make_friends_panel(const FriendsPanelOptions& options);

using FriendsPanelFactory = decltype(varnok_make_friends_panel);
inline constexpr auto FRIENDS_PANEL_LIBRARY = "buddypanel";
inline constexpr auto FRIENDS_PANEL_FACTORY = "varnok_make_friends_panel";

}  // namespace varnok::panels
