#pragma once

#include <string>

#include "client/round/round_sources.h"
#include "client/round/round_state.h"
#include "client/round/table_display.h"
#include "client/round/turn_job.h"
#include "client/state/context.h"
#include "common/log.h"
#include "rules/gamerules/format.h"

namespace varnok {

/// What the phases of a round and the table's buttons work on together. They take turns, so none of it needs
/// a lock. A function that also takes a `Turn` may wait; one that does not, cannot.
struct Round {
    Round(Context& context, TableView& view, RoundSources sources);

    const Texts& texts() const { return context.texts; }
    std::string suit_name(rules::Suit code) const { return texts().suit_name(to_string(code)); }

    /// `pattern` in the current language, with its braces filled in.
    std::string text(Bilingual pattern, const auto&... values) const {
        return fmt::format(fmt::runtime(pattern(context.language())), values...);
    }

    bool is_connected(Turn& turn) { return turn.await(context.background, sources.is_connected); }

    /// A call counts only while it is on offer; its button follows.
    void offer_call(rules::Suit code, bool is_offered = true);
    void withdraw_calls();
    /// Makes `seat` the host and `suit` trump.
    void appoint_host(rules::Seat seat, rules::Suit suit);

    /// The Auto button's caption and the History button follow.
    void set_auto_play(bool is_on);

    void show_warning(std::string title, std::string message, bool disable_button = false);

    Context& context;
    const RoundSources sources;
    RoundState state;
    TableDisplay display;
    TurnJob result_job{"The result"};  ///< Outlasts its round, should New or Load end that early.
};

}  // namespace varnok
