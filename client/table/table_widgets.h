#pragma once

#include <array>

#include "rules/gamerules/seat.h"
#include "widgets/controls/image_button.h"
#include "widgets/controls/rounded_button.h"
#include "widgets/controls/rounded_label.h"
#include "widgets/scene/layouts.h"

namespace varnok {

/// One widget for each seat: the player's own at the bottom, then right, top and left.
template <typename T>
using SeatList = std::array<T*, rules::SEAT_COUNT>;

/// The table's widgets by name. The tree owns them; once the table is built, none is null or ever replaced.
struct TableWidgets {
    ui::GridLayout* top_bar{};

    ui::BoxLayout* called_box{};
    ui::RoundedLabel* called_label{};
    ui::Image* called_img{};
    ui::BoxLayout* trump_box{};
    ui::RoundedLabel* trump_label{};
    ui::Image* trump_img{};
    ui::BoxLayout* score_box{};
    ui::RoundedLabel* score_label{};
    ui::Label* score_label_2{};  ///< The attackers' points.
    ui::BoxLayout* help_box{};
    ui::RoundedButton* help_button{};
    ui::Label* help_label{};  ///< Stays empty.

    ui::BoxLayout* new_box{};
    ui::RoundedButton* new_button{};
    ui::RoundedButton* load_button{};
    ui::BoxLayout* save_box{};
    ui::RoundedButton* save_button{};
    ui::RoundedButton* settings_button{};
    ui::BoxLayout* history_box{};
    ui::RoundedButton* history_button{};
    ui::RoundedButton* language_button{};
    ui::BoxLayout* login_box{};
    ui::RoundedButton* login_button{};
    ui::RoundedButton* dashboard_button{};

    SeatList<ui::BoxLayout> player_box{};
    SeatList<ui::GridLayout> player_info_box{};
    SeatList<ui::Image> player_img{};
    SeatList<ui::Label> player_name_label{};
    SeatList<ui::Label> player_title_label{};
    SeatList<ui::Label> player_host_label{};  ///< The host's or the partner's mark, or the seat's points.
    SeatList<ui::FloatLayout> player_trick_box{};

    ui::FloatLayout* bottom_card_box{};
    /// Lies in `bottom_card_box` until that is first emptied.
    std::shared_ptr<ui::Image> deck_img;

    ui::GridLayout* message_bar{};
    ui::Label* message_label{};

    ui::GridLayout* calling_layout{};
    std::array<ui::ImageButton*, rules::CALLING_SUITS.size()> calling_buttons{};
    ui::RoundedButton* reselect_button{};
    ui::RoundedButton* assign_button{};
    ui::RoundedButton* play_button{};
    ui::RoundedButton* auto_play_button{};

    ui::GridLayout* bottom_bar{};
    ui::FloatLayout* hand_layout{};

    /// The captions that follow the language.
    std::array<ui::Label*, 16> translatable_widgets{};
};

}  // namespace varnok
