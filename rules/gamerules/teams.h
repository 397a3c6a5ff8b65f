#pragma once

#include <array>

#include "rules/gamerules/player.h"

namespace varnok::rules {

struct Teams {
    Seats defense_team;
    Seats attack_team;

    friend bool operator==(const Teams&, const Teams&) = default;
};

/// The given defenders against all other seats, in seat order.
Teams teams_with_defense(Seats defense_team);

/// The holders of the called card defend, the others attack; both teams are in seat order.
/// Sets `partner_id` of all four players, who are given in seat order.
/// @throws std::invalid_argument when nobody holds the card; no player is changed then.
Teams find_partners(const std::array<Player*, SEAT_COUNT>& bots, Card called_card);

}  // namespace varnok::rules
