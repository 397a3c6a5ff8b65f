/*
 * Connects the table's buttons to jobs that run, load, save and replay rounds. Starting or loading
 * first ends the round and the replay, then resets the state in place, and only then starts the
 * new job. Saving and settling are left running through this, as they work from their own copies;
 * `stop` ends them as well.
 */
#include "client/round/round_controller.h"

#include "client/round/phases/replay.h"
#include "client/round/phases/round_driver.h"
#include "client/round/round.h"
#include "client/round/saving/save_and_load.h"

namespace varnok {

RoundController::RoundController(Context& context, TableView& view, RoundSources sources)
    : round_(std::make_unique<Round>(context, view, std::move(sources))) {}

RoundController::~RoundController() = default;

void RoundController::start_new_game() {
    APP_LOG(info, "==== Starting a new game... ====");
    clear_game_state();
    round_job_.start([this](Turn& turn) { play_game_with_gui(*round_, turn, RoundStart::deal); }, 0.3);
}

void RoundController::load_game() {
    APP_LOG(info, "Loading saved game state...");
    clear_game_state();
    round_job_.start([this](Turn& turn) {
        // An unfinished save is waited for, so that the load does not read around it.
        turn.join(save_job_);
        // With nothing restored the job ends here, leaving the cleared table.
        if (!restore_saved_game(*round_, turn)) return;
        turn.pause(0.5);
        play_game_with_gui(*round_, turn, RoundStart::resume);
    });
}

void RoundController::save_game_state_local() {
    if (!round_->state.game_state) {
        APP_LOG(warn, "No game state to save.");
        return;
    }
    // The position is copied into the job, so play can go on, or the state be cleared, while it is
    // being saved.
    save_job_.start(
        [this, game_state = *round_->state.game_state](Turn& turn) { save_game(*round_, turn, game_state); });
}

std::vector<int> RoundController::history_choices() const {
    // With 5 tricks to show and 3 finished, the list is made for 3.
    const int finished = static_cast<int>(round_->state.trick_history.size());
    return num_tricks_list(std::min(round_->context.game.NUM_TRICKS_TO_SHOW, finished));
}

void RoundController::show_trick_history(int num_tricks_chosen) {
    if (round_->state.trick_history.empty()) return;

    round_->context.game.num_tricks_chosen = num_tricks_chosen;
    // After the round a job of its own replays the tricks. During it the running round must do so,
    // and setting the event tells it.
    if (round_->state.is_game_over) {
        replay_job_.start([this](Turn& turn) { replay_tricks(*round_, turn, chosen_tricks(*round_)); });
    } else {
        round_->state.human_player.ready_to_show_trick_history.set();
    }
}

void RoundController::redraw_cards() {
    round_->display.redraw_cards();
}

void RoundController::relabel_seats() {
    const RoundState& state = round_->state;
    // Before a host is known there are no marks to write.
    if (!state.host_player) return;

    round_->display.show_host_mark();
    if (state.is_partner_revealed && !state.teams.defense_team.empty())
        round_->display.update_partner_label();
}

void RoundController::stop() {
    end_round();
    save_job_.stop();
    round_->result_job.stop();
    // Comes last, so that whatever the jobs posted while ending is dropped too.
    round_->display.drop_everything();
}

const RoundState& RoundController::state() const {
    return round_->state;
}

void RoundController::end_round() {
    // Dropped first, because the jobs tidy the table as they unwind.
    round_->display.drop_pending();
    round_job_.stop();
    replay_job_.stop();
}

void RoundController::clear_game_state() {
    // The jobs must have ended before the state is replaced, since they work on it by reference.
    // Assigning in place keeps the display's reference to it valid.
    end_round();
    round_->state = {};

    using enum TableButton;
    for (const TableButton button : {history, save, auto_play, assign, play}) round_->display.disable(button);
    for (const TableButton button : {login, help}) round_->display.enable(button);
    round_->withdraw_calls();
    APP_LOG(info, "Cleared previous game state.");
}

}  // namespace varnok
