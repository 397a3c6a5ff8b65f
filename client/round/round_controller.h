#pragma once

#include <memory>
#include <vector>

#include "client/round/round_sources.h"
#include "client/round/table_view.h"
#include "client/round/turn_job.h"

namespace varnok {

struct Context;
struct Round;
struct RoundState;

/// What the table's buttons call. It runs the rounds and draws them through a `TableView`.
///
/// UI thread only. No call blocks, and each is safe at any moment: one that makes no sense just then does
/// nothing. Debouncing is left to the buttons. Apart from the selection and `redraw_cards`, the view follows
/// on the frame clock, not inside the call.
class RoundController {
public:
    /// Draws nothing yet. `context` must outlive the controller; `view` is not called during destruction.
    RoundController(Context& context, TableView& view, RoundSources sources = {});
    ~RoundController();

    // The top bar

    /// New: ends the round, replay or load under way and deals afresh.
    void start_new_game();
    /// Load: ends them likewise, checks the saved game with the server and continues it.
    void load_game();
    /// Save: keeps the position at the start of the current trick, on disk and with the server.
    void save_game_state_local();

    /// The numbers of recent tricks that the History popup offers, ascending; the last is its default.
    /// Empty while no trick has been finished.
    std::vector<int> history_choices() const;
    /// The popup's Confirm: replays that many tricks, at once after a round and at the next turn during one.
    void show_trick_history(int num_tricks_chosen);

    // The person's cards and buttons

    /// A calling button: calls trump during the deal, or counter-calls during the countdown.
    void calling_trump(rules::Suit code);
    /// A tap on the card at that position of the hand last shown.
    void toggle_card_selection(std::size_t position);
    void reselect_cards();
    void confirm_assign();
    void confirm_play();
    void auto_play_toggle();

    // The rest of the program

    /// After a resize: shows the hand, with nothing selected, and the bottom again.
    void redraw_cards();
    /// After a change of language: writes the host and partner marks again.
    void relabel_seats();
    /// For the end of the program: ends every job and drops what was still to be drawn.
    void stop();

    /// A round is being loaded, dealt, played or scored.
    bool is_round_running() const { return round_job_.is_running(); }
    const RoundState& state() const;

private:
    void end_round();
    void clear_game_state();

    std::unique_ptr<Round> round_;
    TurnJob save_job_{"Saving"};
    TurnJob replay_job_{"The replay"};
    TurnJob round_job_{"The round"};  ///< A load runs here too, and goes straight on into its round.
};

}  // namespace varnok
