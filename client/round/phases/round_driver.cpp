/*
 * Takes a round from the deal, or from a restored state, through the tricks to the settlement. The
 * phases share one Round and pass control on by their results: false from the deal or the
 * counter-calls ends the round before any teams are formed.
 */
#include "client/round/phases/round_driver.h"

#include "client/round/phases/bottom_exchange.h"
#include "client/round/phases/counter_call.h"
#include "client/round/phases/deal.h"
#include "client/round/phases/teams.h"
#include "client/round/phases/trick_loop.h"
#include "client/round/result/settlement.h"
#include "client/round/round.h"
#include "client/round/scope_exit.h"

namespace varnok {
namespace {

constexpr Bilingual OFFLINE_NOTICE{"Some features are not available in offline mode.",
                                   "离线模式下无法享用一些功能。"};

// The round is played in either case.
void mention_if_offline(Round& round, Turn& turn) {
    if (round.is_connected(turn)) return;
    round.display.show_message(round.text(OFFLINE_NOTICE));
    turn.pause(0.5);
}

/// Everything before the first trick. False when the round ends there.
bool prepare_new_round(Round& round, Turn& turn) {
    round.display.clear_table();
    round.display.update_bottom_display(Facing::down);
    if (!deal_cards_gui(round, turn)) return false;

    // A baguo does not end the round yet; the counter-calls decide that.
    const bool is_baguo = exchange_bottom(round, turn);
    if (!run_counter_calls(round, turn, is_baguo)) return false;

    fix_trump_and_teams(round, turn);
    return true;
}

}  // namespace

void play_game_with_gui(Round& round, Turn& turn, RoundStart start) {
    round.display.disable(TableButton::login);
    // Covers the early return below as well as the normal end.
    const ScopeExit allow_sign_in([&] { round.display.enable(TableButton::login); });
    APP_LOG(info, "------ Starting a new round. ------");
    mention_if_offline(round, turn);

    if (start == RoundStart::resume) {
        show_restored_round(round, turn);
    } else if (!prepare_new_round(round, turn)) {
        // Leaves without a settlement and without setting `is_game_over`.
        return;
    }
    play_tricks(round, turn);
    settle_round(round, turn);

    round.state.is_game_over = true;
    round.display.disable(TableButton::save);
    round.display.disable(TableButton::reselect);
    APP_LOG(info, "==== Game over for this round. =====");
}

}  // namespace varnok
