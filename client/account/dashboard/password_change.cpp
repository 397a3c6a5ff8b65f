/*
 * Gives the player a new password by one of two routes, chosen by the login method. An oauth login
 * has the site mail a link, while any other login gets a dialog whose three fields are checked
 * here and then sent through the API client. Both routes run their blocking call through a
 * SingleRequest, so a second press while one is under way has no effect, and both finish on the UI
 * thread. Success closes the popup and fires the logout hook, unless the sign-in has changed
 * meanwhile. The callbacks hold a copy of the visit, because the popup may be gone by then.
 */
#include "client/account/dashboard/password_change.h"

#include "client/account/dashboard/dashboard_dialog.h"
#include "client/dialogs/warning_popup.h"
#include "common/log.h"
#include "common/text.h"
#include "services/http/redact.h"
#include "widgets/controls/password_field.h"
#include "widgets/scene/grid_layout.h"

namespace varnok {
namespace {

namespace http = services::http;

constexpr Bilingual LINK_SENT{
    "A link to set your password has been sent to your email. \nPlease set and log in with your new "
    "password.",
    "设置密码的链接已经发送到您的邮件。请设置并用新密码重新登录。"};
constexpr Bilingual LINK_NOT_SENT{"Failed to send email for setting password. \n Please try again later.",
                                  "暂时无法发送设置密码的邮件。请稍后再试。"};

constexpr Bilingual CURRENT{"Current:", "当前密码"};
constexpr Bilingual NEW{"New:", "新密码"};
constexpr Bilingual CONFIRMATION{"Confirm:", "确认密码"};
constexpr Bilingual SIGNED_OUT{"You have been logged out. \nPlease log in again to use this feature.",
                               "您已登出，重新登录后才能用此功能。"};
constexpr Bilingual INCOMPLETE{"All fields are required.", "所有字段均不能为空。"};
constexpr Bilingual MISMATCH{"New password and confirmation do not match.", "新密码和确认密码不匹配。"};
constexpr Bilingual CHANGED{"Password changed successfully. Please log in again.",
                            "密码修改成功，请重新登录。"};
constexpr Bilingual NOT_CHANGED{"Password change failed.", "密码修改失败。"};

constexpr std::chrono::seconds LINK_TIMEOUT{10};
constexpr double REPORT_DELAY = 0.1;

/// Goes to the site, not to its API, and without credentials. Blocks.
bool ask_for_link(const std::string& site, const Json& body, std::stop_token stop) {
    const http::Response answer = http::post_json(site + "/auth/password-reset/", body, LINK_TIMEOUT, stop);
    if (!answer.answered()) {
        APP_LOG(err, "Error: {}", answer.error);
    } else if (answer.status_code == 200) {
        APP_LOG(info, "Email for setting password sent successfully");
    } else {
        APP_LOG(warn, "Email for setting password failed: {} {}", answer.status_code,
                http::redact(answer.body));
    }
    // Only 200 counts as sent. A 202 or 204 would be logged as a failure above and reported to the
    // player as LINK_NOT_SENT.
    return answer.status_code == 200;
}

// Opens the popup from the clock, 0.1 seconds later, so it comes after the dashboard's closing and
// the logout hook in the calling callback. The timer belongs to the context's lifetime and holds
// its own copy of the visit, so it still fires when the dashboard no longer exists.
void report_link(const DashboardVisit& visit, const Bilingual& report) {
    ui::frame_clock().schedule_once(
        visit.context().lifetime,
        [visit, report] {
            open_warning_popup(visit.context(), visit.window(),
                               {SET_PASSWORD(visit.language), report(visit.language)});
        },
        REPORT_DELAY);
}

void set_password(const DashboardVisit& visit, const SingleRequest& request) {
    Context& context = visit.context();
    // Built here on the UI thread and copied into the job, so the worker reads neither the visit
    // nor the settings.
    const Json body{{"email", visit.user_email}, {"language", context.settings.preferred_language()}};
    request.run(
        context,
        [site = context.deployment.SITE_BASE_URL, body, stop = context.api_client.stop_token()] {
            return ask_for_link(site, body, stop);
        },
        [visit](bool is_sent, bool is_same_sign_in) {
            // After a failure the dashboard stays open and the player stays signed in, so the
            // button can be pressed again.
            if (is_sent) visit.close_dashboard();
            // The request may outlast the sign-in that started it. Without the second condition, a
            // late answer would sign out whoever has signed in since.
            if (is_sent && is_same_sign_in)
                visit.context().hooks.on_logout_success(/*account_deleted=*/false);
            report_link(visit, is_sent ? LINK_SENT : LINK_NOT_SENT);
        });
}

/// A refusal may carry a "message" too.
bool is_changed(const services::ApiResponse& answer) {
    const Json body = answer.object();
    // Any 2xx status will do, but "ok" decides when it is there, and a non-empty "message" stands
    // in for it only when it is not. So 200 with {"ok": false, "message": "Too short"} is a
    // refusal, 200 with {"message": "Done"} is a success, and 400 is a refusal whatever the body
    // says.
    return answer.status_code / 100 == 2 &&
           bool_field(body, "ok").value_or(is_truthy(field(body, "message")));
}

/// The server's own words, if it found any.
std::string refusal_text(const Json& body, Language language) {
    const Json& error = field(body, "error");
    const Json& objections = field(error, "non_field_errors");
    // The first entry of "non_field_errors" wins, and otherwise "error" itself is tried, which may
    // be plain text.
    const Json& objection = objections.is_array() && !objections.empty() ? objections.front() : error;
    // Takes the first candidate that is a non-empty string. For {"error": {"code": 7}, "message":
    // "Try later"} the error is an object, so it is passed over and the player reads "Try later".
    // If neither fits, the general NOT_CHANGED is shown.
    for (const Json* text : {&objection, &field(body, "message")})
        if (text->is_string() && is_truthy(*text)) return to_text(*text);
    return NOT_CHANGED(language);
}

class PasswordDialog : public DashboardDialog {
public:
    explicit PasswordDialog(const DashboardVisit& visit)
        : DashboardDialog(visit, CHANGE_PASSWORD, {0.5, 0.5}, /*center_y=*/0.75),
          grid_(column.add<ui::GridLayout>(
              {.size_hint = {1, 0.7}, .cols = 2, .spacing = context.metrics.spacing()})),
          current_(add_field(CURRENT)),
          new_(add_field(NEW)),
          confirmation_(add_field(CONFIRMATION)),
          error_label_(add_message_line()) {
        add_confirm_and(CLOSE_TEXT, add_button_bar({0.6, 0.2}), [this] { on_pass_change(); });
    }

private:
    // Adds one row to the two-column grid: a caption a quarter of the width and a field with the
    // other three quarters. The grid fills in the order of the calls, so each caption must be
    // added just before its field.
    ui::PasswordField& add_field(const Bilingual& name) {
        ui::RoundedLabelOptions caption = themed_plate(context, tr(name), {0.25, 0.2});
        caption.halign = ui::HAlign::LEFT;
        caption.text_box = ui::TextBox::SIZE;
        caption.padding = {context.metrics.spacing() / 2, 0};
        grid_.add<ui::RoundedLabel>(caption);
        return grid_.add<ui::PasswordField>(
            {.size_hint = {0.75, 0.2}, .font_size = context.metrics.font_size});
    }

    void on_pass_change() {
        // A press during a request returns before any check, so it leaves the message line as it
        // is.
        if (request_.is_pending()) return;
        if (!context.account.IS_LOGGED_IN) return error_label_.set_text(tr(SIGNED_OUT));
        // Trimming comes before the checks, so a field holding only spaces counts as empty, and it
        // is the trimmed text that is compared and sent.
        const std::string current = trim(current_.text());
        const std::string wanted = trim(new_.text());
        const std::string confirmation = trim(confirmation_.text());
        if (current.empty() || wanted.empty() || confirmation.empty())
            return error_label_.set_text(tr(INCOMPLETE));
        if (wanted != confirmation) return error_label_.set_text(tr(MISMATCH));
        send(current, wanted);
    }

    void send(const std::string& current, const std::string& wanted) {
        // The answer may arrive after the player has closed the dialog. This is the one callback
        // that touches the dialog's own members, so it is tied to the dialog's lifetime.
        const auto show_refusal = ui::guarded(lifetime(), [this](const Json& body) {
            error_label_.set_text(refusal_text(body, visit.language));
        });
        request_.run(
            context,
            [&api = context.api_client, current, wanted] {
                // The new password also goes in as its own confirmation, as on_pass_change has
                // already found the two equal.
                return api.change_password(current, wanted, wanted);
            },
            [visit = visit, close = closer(), show_refusal](const services::ApiResponse& answer,
                                                            bool is_same_sign_in) {
                // A refusal leaves the dialog open with its reason. SingleRequest clears its
                // pending flag before it calls this, so the player can correct the fields and send
                // again at once.
                if (!is_changed(answer)) return show_refusal(answer.object());
                close();
                if (is_same_sign_in) visit.context().hooks.on_logout_success(/*account_deleted=*/false);
                visit.say(CHANGED);
            });
    }

    // Members are initialized in the order of declaration, and add_field writes to grid_, so grid_
    // must stay ahead of the fields. The order of the fields is also the order of the rows.
    ui::GridLayout& grid_;
    ui::PasswordField& current_;
    ui::PasswordField& new_;
    ui::PasswordField& confirmation_;
    ui::Label& error_label_;
    SingleRequest request_;
};

}  // namespace

void change_password(const DashboardVisit& visit, LoginMethod login_method,
                     const SingleRequest& link_request) {
    APP_LOG(info, "Changing password for : {}", visit.user_email);
    // The dashboard stays open on this route until the link has been sent; the dialog below
    // replaces it straight away.
    if (login_method == LoginMethod::oauth) return set_password(visit, link_request);
    visit.close_dashboard();
    ui::make<PasswordDialog>(visit)->open(visit.window());
}

}  // namespace varnok
