// What the controls of the friends panel and of its rows do.

#include <fmt/ranges.h>

#include <algorithm>
#include <iostream>

#include "common/text.h"
#include "panels/buddypanel/friends_panel.h"
#include "panels/buddypanel/invitation_popups.h"
#include "services/buddylink/friends_service.h"
#include "widgets/clock/job_runner.h"

namespace varnok::panels {
namespace {

using services::FriendsPostResult;
using services::FriendsService;

// The texts with "{}" are picked by language and pass through fmt::runtime, so they are checked
// only when used. Both languages must keep the same placeholders, as one without an argument
// throws.
constexpr Bilingual LOADED{"Loaded {} records", "已加载 {} 行记录"};
constexpr Bilingual ENTER_EMAIL{"Please enter your friend's email.", "请输入好友的电子邮件。"};
constexpr Bilingual REQUEST_SENT{"Request sent to {}", "已发送请求给 {}"};
constexpr Bilingual USER_NOT_FOUND{"User {} not found", "没有找到用户 {}"};
constexpr Bilingual INVITING{"Inviting {} to play together.", "邀请 {} 一起玩。"};
constexpr Bilingual NOT_INVITING{"Cancelled invitation for {}.", "取消邀请 {} 一起玩。"};
constexpr Bilingual ACCEPT_FAILED{"Failed to accept request", "接受请求失败"};
constexpr Bilingual DECLINE_FAILED{"Failed to decline request", "拒绝请求失败"};
constexpr Bilingual CANCEL_FAILED{"Failed to cancel request", "取消请求失败"};
constexpr Bilingual UNFRIEND_FAILED{"Failed to remove friend", "解除好友失败"};
constexpr auto SEND_FAILED = "Failed to send request";  ///< In either language.

/// The seconds for which the rows stay locked after an action has moved them: the second half of a double
/// click must not hit the row that has slid under the pointer.
constexpr double ROW_LOCK_TIME = 0.5;

/// Neither of the two hides the other, nor reorders it.
std::string report(const std::string& outcome, const std::string& reload_failure) {
    // An outcome "Done" with the reload failure "Failed to load inbox" gives both, parted by " | "
    // and each isolated. Equal texts are shown once.
    if (reload_failure.empty() || reload_failure == outcome) return outcome;
    return outcome.empty() ? reload_failure : isolate(outcome) + " | " + isolate(reload_failure);
}

}  // namespace

void FriendsPanel::refresh_all() {
    // A press during a refresh is dropped, not queued. The latch covers refreshes only; the reload
    // after a sent request or a row action does not test it.
    if (refreshing_.is_held()) return;
    refreshing_.hold(while_open());
    reload(std::nullopt, [this] { refreshing_.release(); });
}

void FriendsPanel::reload(std::optional<std::string> outcome, std::function<void()> on_done) {
    // This lambda copies outcome and on_done because keep_rows, made after it, moves them away.
    // Swapping the two definitions would leave this one with moved-from values.
    auto show = [this, outcome, on_done](FriendList list) {
        const std::string count = fmt::format(fmt::runtime(LOADED(language_)), list.entries.size());
        // With no outcome and no failure, 12 entries give "Loaded 12 records". With no outcome but
        // a failed part, the count is dropped and the failure stands alone. Both texts must be
        // read before the entries are moved out below.
        set_info(report(outcome.value_or(list.failure.empty() ? count : ""), list.failure));
        show_rows(std::move(list.entries));
        on_done();
    };
    // The rows stay as they were, and what went before is still told.
    auto keep_rows = [this, outcome = std::move(outcome), on_done = std::move(on_done)] {
        // After a plain refresh there is no outcome, and the info line keeps its old text.
        if (outcome) set_info(*outcome);
        on_done();
    };
    // The job holds its own share of the service and nothing of the panel, so it can still finish
    // after the panel has closed. The callbacks do use the panel, which is why they are bound to
    // while_open().
    worker_.run(
        while_open(), [service = service_] { return load_friend_list(*service); }, std::move(show),
        std::move(keep_rows));
}

void FriendsPanel::post(Post request, std::function<void(const FriendsPostResult&)> on_answer,
                        std::function<void()> on_failure) {
    // The request runs on the worker, so it must not touch the panel or its widgets. A refusal by
    // the server still reaches on_answer, with ok false; on_failure is for a job that brought no
    // result.
    auto job = [service = service_, request = std::move(request)] { return request(*service); };
    worker_.run(while_open(), std::move(job), std::move(on_answer), std::move(on_failure));
}

void FriendsPanel::on_send() {
    if (sending_.is_held()) return;
    const std::string email = trim(email_input_.text());
    if (email.empty()) return set_info(ENTER_EMAIL(language_));
    // Held only once there is an address to send, so a press with an empty box leaves the button
    // usable. From here every path has to release it.
    sending_.hold(while_open());
    post([email](FriendsService& service) { return service.send_friend_request(email); },
         [this, email](const FriendsPostResult& result) { on_sent(email, result); },
         [this] {
             sending_.release();
             set_info(SEND_FAILED);
         });
}

void FriendsPanel::on_sent(const std::string& email, const FriendsPostResult& result) {
    // Only an answer that is ok and says the user exists counts as sent; the latch then stays held
    // until the reload ends. In the other two cases nothing is reloaded, so it is released at
    // once.
    if (result.ok && is_truthy(field(result.res, "exists"))) {
        return reload(fmt::format(fmt::runtime(REQUEST_SENT(language_)), isolate(email)),
                      [this] { sending_.release(); });
    }
    sending_.release();
    if (!result.ok) return set_info(failure_text(result.res, SEND_FAILED));
    set_info(fmt::format(fmt::runtime(USER_NOT_FOUND(language_)), isolate(email)));
    // The info line tells the result even when the panel is in no window to open a popup on.
    if (window()) open_invite_popup(*window(), email, language_, theme);
}

void FriendsPanel::refer_friends() {
    // Nothing is sent here: the draft starts from what stands in the email box, and the mail
    // leaves only when the popup is confirmed.
    const Mail draft = referral_mail(trim(email_input_.text()), my_nickname_, site_address_, language_);
    open_refer_popup(*window(), draft, mail_, language_, theme);
}

void FriendsPanel::accept(RequestId request_id) {
    // The capture takes only the id, as the body names nothing of the panel. Naming a member here
    // would carry the panel's pointer into the worker.
    run_row_action([=](FriendsService& service) { return service.accept_request(request_id); },
                   ACCEPT_FAILED);
}

void FriendsPanel::decline(RequestId request_id) {
    run_row_action([=](FriendsService& service) { return service.decline_request(request_id); },
                   DECLINE_FAILED);
}

void FriendsPanel::cancel(RequestId request_id) {
    run_row_action([=](FriendsService& service) { return service.cancel_request(request_id); },
                   CANCEL_FAILED);
}

void FriendsPanel::unfriend(UserId user_id) {
    run_row_action([=](FriendsService& service) { return service.unfriend(user_id); }, UNFRIEND_FAILED);
}

// The four request and friend buttons of every row share one latch, so while an accept is under
// way, an unfriend on another row is dropped too. The lock lasts through the post, the reload and
// ROW_LOCK_TIME after it.
void FriendsPanel::run_row_action(Post action, const Bilingual& failed) {
    if (rows_locked_.is_held()) return;
    rows_locked_.hold(while_open());
    const auto unlock_soon = [this] {
        ui::frame_clock().schedule_once(
            while_open(), [this] { rows_locked_.release(); }, ROW_LOCK_TIME);
    };
    post(
        std::move(action),
        [this, failed, unlock_soon](const FriendsPostResult& result) {
            // The list is reloaded after a refusal as well, so the rows show the server's state
            // either way. The answer's message goes along as the outcome, or the row count would
            // take its place.
            reload(result.ok ? to_text(field(result.res, "message"))
                             : failure_text(result.res, failed(language_)),
                   unlock_soon);
        },
        [this, failed, unlock_soon] {
            // Without an answer the rows are not reloaded, but the lock still has to be lifted.
            set_info(failed(language_));
            unlock_soon();
        });
}

void FriendsPanel::together(bool ticked, UserId user_id, const std::string& nickname) {
    if (ticked) {
        // Ticking 7, then 9, then unticking 7 leaves [9]. Unticking an id that is not in the list
        // changes nothing there.
        together_list_.push_back(user_id);
    } else if (const auto first = std::ranges::find(together_list_, user_id); first != together_list_.end()) {
        together_list_.erase(first);
    }
    set_info(fmt::format(fmt::runtime((ticked ? INVITING : NOT_INVITING)(language_)), isolate(nickname)));
    std::cout << fmt::format("Current together list: {}", together_list_) << std::endl;
}

}  // namespace varnok::panels
