/*
 * Closes a round: the score is computed at once, and a job then carries it to the server, the
 * table and the player's records. The job works through a fixed sequence with waits in between,
 * during which the table may pass to another round or the account may change. Two lifetime markers
 * taken at the start tell it so, and it checks them again after waiting. Drawing depends on the
 * table marker, while the records depend on the sign-in marker, so a round that has left the table
 * is still counted.
 */
#include "client/round/result/settlement.h"

#include "client/round/result/experience.h"
#include "client/round/result/score.h"
#include "client/round/round.h"
#include "client/state/profile_sync.h"

namespace varnok {
namespace {

constexpr Bilingual ROUNDS_PLAYED{"Played {} rounds.", "第 {} 局结束了。"};
constexpr Bilingual REMINDER_TITLE{"Login Reminder", "登录提醒"};
constexpr Bilingual REMINDER{
    "By creating a free account and logging in, \nyour game experience will be saved on the server, \n"
    "and can be synchronized across different devices.",
    "创建免费账号，登录后，\n您的游戏经验将保存在服务器，\n可在不同设备间同步。"};

/// Works from its own copy of the result, never from the round state, which may be the next round's by now.
class Settlement {
public:
    // Must be built while the scored round is still on the table and its player still signed in,
    // since both markers stand for that moment.
    Settlement(Round& round, const RoundResult& result)
        : round_(round),
          context_(round.context),
          result_(result),
          table_(round.display.current_round()),
          sign_in_(round.context.sign_in) {}

    // The report goes first because `update_records` believes the server's score only after an
    // accepted report. Announcing comes before the records change, so the popup opens with the old
    // figures and is then updated.
    void operator()(Turn& turn) {
        if (is_signed_in()) report_score(turn);
        if (table_.alive()) announce_result();
        turn.pause(1);

        const Rises rises = update_records(turn);
        turn.pause(1);

        if (table_.alive()) celebrate(rises);
        count_round();
        if (is_signed_in()) {
            upload_records(turn);
        } else if (is_reminder_due()) {
            remind_to_sign_in();
        }
    }

private:
    /// To the account under which the round ended, that is.
    bool is_signed_in() const { return context_.account.IS_LOGGED_IN && sign_in_.alive(); }

    Effect result_sound() const { return result_.is_in_winning_team() ? Effect::won : Effect::lost; }

    /// Whether the server accepted it.
    bool send_progress(Turn& turn, Json progress) {
        // The JSON is moved into the task, which therefore does not depend on the caller's copy
        // while it runs on the worker.
        return turn.await(context_.account_worker,
                          [&api = context_.api_client, progress = std::move(progress)] {
                              return api.update_game_progress(progress).has_value();
                          });
    }

    void report_score(Turn& turn) {
        is_report_accepted_ = send_progress(turn, round_score_report(result_.parts));
        turn.pause(1);
    }

    void announce_result() {
        TableDisplay& display = round_.display;
        display.disable(TableButton::auto_play);
        display.disable(TableButton::play);
        display.update_score_display();
        display.clear_trick_display(1);

        const Texts& texts = round_.texts();
        display.show_message(result_.attackers_won() ? texts.protect_host_message_f
                                                     : texts.protect_host_message_s);
        context_.sounds.play(result_sound());

        // A copy from before this round's award. The posted callback holds its own copy too, so
        // the later update cannot alter what the popup opens with.
        PlayerRecords records = context_.account.player_records;
        records.next_level_exp = calculate_next_level_exp(records.current_level, context_.game);
        display.post(REDRAW_DELAY, [won = result_.is_in_winning_team(), records](TableView& view) {
            view.open_records_popup(won, records);
        });
    }

    /// The server's figure counts, but only if it is this round's.
    std::int64_t round_score(const std::optional<Json>& profile) const {
        // A refused report, a failed fetch or a part out of range each lead to the locally
        // computed total.
        const auto parts = is_report_accepted_ && profile ? reported_score_parts(*profile) : std::nullopt;
        return parts ? calculate_total_score(*parts) : result_.total_attack_score;
    }

    Rises update_records(Turn& turn) {
        const std::optional<Json> profile = turn.await(
            context_.account_worker, [&api = context_.api_client] { return api.get_data_profile(); });
        // Checked after the wait, since the account can change during it. The empty result also
        // means that there is nothing to celebrate.
        if (!sign_in_.alive()) return {};  // The records at hand are no longer those of who played.

        if (has_profile(profile)) {
            update_local_records(context_.account, profile);
        } else {
            APP_LOG(info, "Failed to load profile. Cannot update player records to server.");
        }
        PlayerRecords& records = context_.account.player_records;
        const Outcome outcome{round_score(profile), result_.is_in_winning_team(), result_.is_1v3};
        // Comes after the profile is taken over, so that this round is added on top of the
        // server's figures. Without a profile it is added to the local ones.
        const Rises rises = update_player_records(records, outcome, context_.game);
        round_.display.post_lasting(REDRAW_DELAY,
                                    [records](TableView& view) { view.update_records_popup(records); });
        return rises;
    }

    void celebrate(Rises rises) {
        // Both can happen in one round, and then both animations are posted.
        if (rises.is_level_up) show_rise(RiseAnimation::level_up, 1.5);
        if (rises.is_title_level_up) show_rise(RiseAnimation::title_up, 2);
    }

    void show_rise(RiseAnimation animation, double ends_in) {
        // `ends_in` counts from this call, but the view hears of it REDRAW_DELAY later, so that
        // much is taken off.
        round_.display.post(REDRAW_DELAY,
                            [=](TableView& view) { view.show_rise(animation, ends_in - REDRAW_DELAY); });
        context_.sounds.stop(result_sound());
        context_.sounds.play(Effect::level_up);
    }

    void count_round() {
        // Both counters rise even if the table has moved on; just the message depends on it.
        ++context_.account.num_rounds_played;
        ++context_.account.register_reminder_count;
        if (table_.alive())
            round_.display.show_message(round_.text(ROUNDS_PLAYED, context_.account.num_rounds_played));
    }

    void upload_records(Turn& turn) {
        // The order matters: the connection check waits, so the sign-in is tested again after it.
        // Records not backed by a loaded profile are not sent.
        if (!round_.is_connected(turn) || !is_signed_in() || !context_.account.is_profile_loaded) return;
        APP_LOG(info, "Updating player records on server...");
        send_progress(turn, to_json(context_.account.player_records));
        turn.pause(1);
    }

    /// Rather than cover the next deal, a reminder waits for the end of that round.
    bool is_reminder_due() const {
        const auto& account = context_.account;
        return !account.IS_LOGGED_IN && account.register_reminder_count >= REGISTER_REMINDER_ROUNDS &&
               table_.alive();
    }

    void remind_to_sign_in() {
        round_.show_warning(round_.text(REMINDER_TITLE), round_.text(REMINDER), true);
        // New and Load end the round, but not what the reminder leads to.
        round_.display.post_lasting(5, [&context = context_](TableView&) {
            if (!context.account.IS_LOGGED_IN) context.hooks.open_login_popup();
        });
        round_.display.show_message("");
        // Reset here and not when the reminder is held back, so a reminder that missed its table
        // is still due after the next round.
        context_.account.register_reminder_count = 0;
    }

    Round& round_;
    Context& context_;
    RoundResult result_;
    ui::Owner table_;  ///< Alive while the table still shows this round.
    // Alive while the sign-in state is still the one under which the round ended.
    ui::Owner sign_in_;
    bool is_report_accepted_ = false;
};

}  // namespace

// Joins the job twice: first to free it from an earlier round, then to wait for this one.
void settle_round(Round& round, Turn& turn) {
    turn.join(round.result_job);  // The one before, should the server have kept it waiting all this time.

    const RoundResult result = score_round(round.state);
    // Replaces the trick points that `score_round` reads, so scoring the same state again would
    // add the bottom twice.
    round.state.total_attack_score = result.total_attack_score;
    round.display.update_bottom_display(Facing::up);

    round.result_job.start(Settlement(round, result));
    turn.join(round.result_job);
}

}  // namespace varnok
