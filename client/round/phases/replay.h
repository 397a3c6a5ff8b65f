#pragma once

#include <span>
#include <string>
#include <vector>

#include "rules/gamerules/trick.h"

namespace varnok {

class Turn;
struct Round;

/// Shows finished tricks again, a play a second, and then, if given, the trick that is under way.
void replay_tricks(Round& round, Turn& turn, std::span<const rules::Trick> trick_history,
                   const rules::Trick* trick_in_progress = nullptr);

/// Replays the chosen tricks in the middle of a round, and leaves `message_afterwards` on the table.
void serve_history_request(Round& round, Turn& turn, const std::string& message_afterwards);

/// As many of the latest tricks as the History popup last asked for.
std::span<const rules::Trick> chosen_tricks(const Round& round);

/// The counts that the popup offers: 1, 4, 7 and so on, and `num_tricks` itself.
std::vector<int> num_tricks_list(int num_tricks);

}  // namespace varnok
