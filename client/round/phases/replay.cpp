/*
 * Shows past tricks one play at a time, paced by the turn's pauses, and works out how many to
 * show. A request made during a round is held in `ready_to_show_trick_history` until it has been
 * served.
 */
#include "client/round/phases/replay.h"

#include "client/round/round.h"
#include "client/round/scope_exit.h"

namespace varnok {
namespace {

void replay_plays(Round& round, Turn& turn, const rules::Trick& trick) {
    for (const rules::Play& play : trick) {
        round.display.update_trick_display(play);
        turn.pause(1);
    }
}

}  // namespace

void replay_tricks(Round& round, Turn& turn, std::span<const rules::Trick> trick_history,
                   const rules::Trick* trick_in_progress) {
    // An empty trick under way still counts as given, so the messages appear in that case.
    if (trick_history.empty() && !trick_in_progress) return;

    round.display.clear_trick_display();
    round.display.show_message(round.texts().show_trick_history_message);
    for (const rules::Trick& trick : trick_history) {
        const ScopeExit clear([&] { round.display.clear_trick_display(); });
        replay_plays(round, turn, trick);
    }
    // Not cleared afterwards, since play goes on from it.
    if (trick_in_progress) replay_plays(round, turn, *trick_in_progress);
    round.display.show_message(round.texts().complete_trick_history_message);
}

void serve_history_request(Round& round, Turn& turn, const std::string& message_afterwards) {
    replay_tricks(round, turn, chosen_tricks(round), &round.state.trick_in_progress);
    turn.pause(2);
    round.display.show_message(message_afterwards);
    // Cleared after the replay, so a request made meanwhile does not start another.
    round.state.human_player.ready_to_show_trick_history.clear();
    turn.pause(3);
}

// A view into the history, valid only until a trick is added. Asked for 10 when there are 4, it
// gives 4.
std::span<const rules::Trick> chosen_tricks(const Round& round) {
    const std::span history(round.state.trick_history);
    return history.last(
        std::min(history.size(), static_cast<std::size_t>(round.context.game.num_tricks_chosen)));
}

// 8 gives 1, 4, 7, 8. 7 gives 1, 4, 7 without a double, since the loop stops short of it. 0 gives
// an empty list.
std::vector<int> num_tricks_list(int num_tricks) {
    std::vector<int> counts;
    for (int count = 1; count < num_tricks; count += 3) counts.push_back(count);
    if (num_tricks > 0) counts.push_back(num_tricks);
    return counts;
}

}  // namespace varnok
