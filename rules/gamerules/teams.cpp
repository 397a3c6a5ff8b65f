/*
 * Splits the four seats into defence and attack, either from given defenders or from who holds the
 * called card; in the second case it also tells each player its partners.
 */
#include "rules/gamerules/teams.h"

#include <stdexcept>
#include <utility>

#include "rules/gamerules/card_list.h"

namespace varnok::rules {

Teams teams_with_defense(Seats defense_team) {
    Seats attack_team;
    for (Seat seat = 0; seat < SEAT_COUNT; ++seat) {
        if (!contains(defense_team, seat)) attack_team.push_back(seat);
    }
    return {std::move(defense_team), std::move(attack_team)};
}

Teams find_partners(const std::array<Player*, SEAT_COUNT>& bots, Card called_card) {
    Seats holders;
    for (const Player* bot : bots) {
        // Takes at most two holders. A seat with several copies is listed once and may defend
        // alone.
        if (holders.size() < 2 && contains(bot->hand, called_card)) holders.push_back(bot->player_id);
    }
    if (holders.empty()) throw std::invalid_argument("no player holds the called card");

    Teams teams = teams_with_defense(holders);
    for (Player* bot : bots) {
        bot->partner_id = contains(holders, bot->player_id) ? teams.defense_team : teams.attack_team;
        // With seat 1 as the sole holder, it keeps {1}, while seat 0 gets {2, 3}.
        if (bot->partner_id.size() > 1) std::erase(bot->partner_id, bot->player_id);
    }
    return teams;
}

}  // namespace varnok::rules
