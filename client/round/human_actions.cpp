// The controller's answers to the person's cards and buttons.

#include "client/round/checks/burial_check.h"
#include "client/round/checks/play_check.h"
#include "client/round/phases/counter_call.h"
#include "client/round/phases/deal.h"
#include "client/round/round.h"
#include "client/round/round_controller.h"

namespace varnok {
namespace {

constexpr Bilingual BOTH_CALLED_CARDS{"Cannot assign both called cards to bottom.",
                                      "不能将两张亮主牌都放到底牌。"};
constexpr Bilingual LAST_CALLED_CARD{"The host cannot assign the only called card to bottom.",
                                     "庄家不能将唯一的亮主牌放到底牌。"};

std::string refusal_text(const Round& round, BurialRefusal refusal) {
    switch (refusal) {
        case BurialRefusal::wrong_count: return round.texts().assign_message;
        case BurialRefusal::both_called_cards: return round.text(BOTH_CALLED_CARDS);
        case BurialRefusal::last_called_card: return round.text(LAST_CALLED_CARD);
    }
    return {};
}

std::string refusal_text(const Texts& texts, PlayRefusal refusal) {
    switch (refusal) {
        case PlayRefusal::nothing_selected: return texts.play_message_1;
        case PlayRefusal::invalid_lead: return texts.play_message_2;
        case PlayRefusal::wrong_count: return texts.play_message_3;
        case PlayRefusal::pairs_not_kept: return texts.play_message_4;
        case PlayRefusal::suit_not_followed: return texts.play_message_5;
    }
    return {};
}

std::string flush_text(const Texts& texts, rules::FlushStatus status) {
    switch (status) {
        case rules::FlushStatus::success: return texts.flush_message_S;
        case rules::FlushStatus::fail_single: return texts.flush_message_1;
        case rules::FlushStatus::fail_pair: return texts.flush_message_2;
        case rules::FlushStatus::fail_tractor: return texts.flush_message_3;
    }
    return {};
}

/// Hands the checked cards to the waiting round, and takes no others until it asks again.
void accept(HumanPlayer& human, rules::Cards cards, Event& ready) {
    // The event comes last: once it is set, the waiting `play` or `choose_bottom` may return
    // `accepted_cards`. With the task gone, a second press of the button returns early.
    human.accepted_cards = std::move(cards);
    human.task = HumanTask::none;
    ready.set();
}

}  // namespace

// A first call and a call over a standing one take different paths. A suit that is not on offer
// does nothing in either case.
void RoundController::calling_trump(rules::Suit code) {
    if (!round_->state.calls_on_offer[code]) return;

    if (round_->state.is_called) {
        counter_call_as_human(*round_, code);
    } else {
        call_as_human(*round_, code);
    }
}

void RoundController::toggle_card_selection(std::size_t position) {
    if (round_->state.current_player != HUMAN_SEAT) return;
    // Drops the last refusal, so that the poll in `choose_bottom` goes back to the prompt with the
    // count of selected cards.
    round_->state.assign_bottom_msg.clear();
    round_->display.toggle_card_selection(position);
}

void RoundController::reselect_cards() {
    round_->state.assign_bottom_msg.clear();
    round_->display.clear_selection();
    // Enabling Play does not open a turn: `confirm_play` still ignores a press unless the task is
    // `play`.
    round_->display.enable(TableButton::play);
}

void RoundController::confirm_assign() {
    RoundState& state = round_->state;
    HumanPlayer& human = state.human_player;
    if (human.task != HumanTask::bury) return;

    rules::Cards selected = round_->display.selected_cards();
    // The hand still includes the selected cards here, as `check_burial` needs. `bury_as_human`
    // removes them after the wait.
    const auto refusal =
        check_burial(selected, human.hand, state.called_card(), state.host_player == HUMAN_SEAT);
    // `choose_bottom` shows this text at its next poll. After a refusal the task stays `bury`, so
    // the person can change the selection and press again.
    state.assign_bottom_msg = refusal ? refusal_text(*round_, *refusal) : "";
    if (refusal) return;

    round_->display.disable(TableButton::assign);
    accept(human, std::move(selected), human.ready_to_assign_bottom);
}

void RoundController::confirm_play() {
    RoundState& state = round_->state;
    HumanPlayer& human = state.human_player;
    if (human.task != HumanTask::play) return;

    rules::Cards selected = round_->display.selected_cards();
    const auto [refusal, flush] =
        check_play(selected, HUMAN_SEAT, state.hands(), state.trick_in_progress, state.trump());
    if (refusal) {
        // Shown directly, unlike a burial refusal: `HumanPlayer::play` puts up its prompt before
        // it waits and does not rewrite it at each poll. The task stays open for another try.
        round_->display.show_message(refusal_text(round_->texts(), *refusal));
        return;
    }
    if (flush) {
        state.flush_msg = flush_text(round_->texts(), flush->status);
        human.is_flush_failed = flush->status != rules::FlushStatus::success;
        // A failed flush is still accepted, but `HumanPlayer::play` then returns these cards in
        // place of the selection. They must be stored before `accept` sets the event.
        if (human.is_flush_failed) human.flush_failed_cards = flush->cards;
    }
    round_->display.disable(TableButton::play);
    accept(human, std::move(selected), human.ready_to_play);
}

void RoundController::auto_play_toggle() {
    const bool was_on = round_->state.is_auto_play;
    APP_LOG(info, "AUTO PLAY HANDLER CALLED, instance=auto_play_button, is_auto_play={}",
            rules::flag_text(was_on));
    APP_LOG(info, "Toggling auto play from {} to {}", rules::flag_text(was_on), rules::flag_text(!was_on));
    // A turn that waits for the person notices the switch by itself, since `wait_for_play` reads
    // `is_auto_play` after each poll that brings no cards.
    round_->set_auto_play(!was_on);
}

}  // namespace varnok
