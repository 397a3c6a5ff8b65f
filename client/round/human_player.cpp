/*
 * Gets the person's play or burial by polling an event that the button handlers set. Each request
 * clears its event, names its task and waits, and the handler leaves the answer in
 * `accepted_cards`. A play can also end with a bot's choice or with the cards of a failed flush,
 * while a burial has neither a time limit nor a bot.
 */
#include "client/round/human_player.h"

#include "client/round/phases/replay.h"
#include "client/round/round.h"
#include "client/round/scope_exit.h"
#include "rules/gamerules/rule_based_bot.h"

namespace varnok {
namespace {

constexpr double POLL_TIME = 0.1;
// 600 polls of 0.1 make a limit of 60 in the unit of `POLL_TIME`. Time spent on the history comes
// on top.
constexpr int THINKING_POLLS = 600;

constexpr Bilingual BURIAL_PROMPT{
    "You've selected {} cards, click the 'Assign' button to put them to the bottom.",
    "你选了 {} 张牌，点击“确定”按钮将其放到底牌。"};

void take_over_with_auto_play(Round& round) {
    round.state.human_player.is_time_up = true;
    round.display.show_message(round.texts().play_message_6);
    APP_LOG(info, "Thinking time is up, using auto play.");
    round.display.enable(TableButton::auto_play);
    round.set_auto_play(true);
}

/// False when a bot is to play instead.
bool wait_for_play(Round& round, Turn& turn) {
    HumanPlayer& human = round.state.human_player;
    for (int thinking_time = THINKING_POLLS; thinking_time > 0; --thinking_time) {
        if (turn.wait(human.ready_to_play, POLL_TIME)) return true;
        if (round.state.is_auto_play) return false;
        if (human.ready_to_show_trick_history.is_set()) {
            round.display.update_hand_display();
            serve_history_request(round, turn, round.texts().play_message_0);
        }
    }
    // The cards can be accepted after the last poll, for instance while the history is served, so
    // the event is looked at once more before the bot takes over.
    if (human.ready_to_play.is_set()) return true;
    take_over_with_auto_play(round);
    return false;
}

}  // namespace

rules::Cards HumanPlayer::play(Round& round, Turn& turn) {
    // Traces of the last turn go before the task opens. An event still set would end the wait at
    // once with the old cards.
    ready_to_play.clear();
    is_time_up = false;
    is_flush_failed = false;
    flush_failed_cards.clear();
    task = HumanTask::play;
    // Closes the task on every way out, also when the bot plays and no handler has reset it.
    const ScopeExit done([this] { task = HumanTask::none; });

    round.display.show_message(round.state.is_auto_play ? "" : round.texts().play_message_0);
    if (!wait_for_play(round, turn)) return rules::RuleBasedBot(*this).play(round.state.trick_in_progress);
    if (!std::exchange(is_flush_failed, false)) return accepted_cards;

    APP_LOG(info, "Player {} played flush failed cards: {}", player_id, flush_failed_cards);
    return std::exchange(flush_failed_cards, {});
}

rules::Cards HumanPlayer::choose_bottom(Round& round, Turn& turn) {
    ready_to_assign_bottom.clear();
    task = HumanTask::bury;
    round.display.enable(TableButton::assign);

    while (!turn.wait(ready_to_assign_bottom, POLL_TIME)) {
        // Read anew at each poll, as `confirm_assign` and the card selection change it during the
        // wait.
        const std::string& refusal = round.state.assign_bottom_msg;
        const std::size_t selected = round.display.selected_cards().size();
        round.display.show_message(refusal.empty() ? round.text(BURIAL_PROMPT, selected) : refusal);
    }
    return accepted_cards;
}

}  // namespace varnok
