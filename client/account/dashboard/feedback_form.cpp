/*
 * Shows a form with a subject and a message already filled in, and sends both to the server with
 * the language, app version and platform. The dashboard is closed before the form opens.
 * Incomplete input keeps the form open for correction, whereas the outcome of a request, good or
 * bad, closes it and goes to the table's message line.
 */
#include "client/account/dashboard/feedback_form.h"

#include <fmt/format.h>

#include "client/account/dashboard/dashboard_dialog.h"
#include "client/account/dashboard/single_request.h"
#include "common/text.h"

namespace varnok {
namespace {

constexpr Bilingual FEEDBACK_TITLE{"Send Feedback", "反馈意见"};
constexpr Bilingual SUBJECT{"Feedback from {}", "来自{}的反馈"};
constexpr Bilingual GREETING{"Hello! I have some feedback regarding the Varnok poker card game.\n",
                             "您好！我对Varnok扑克牌游戏有一些反馈意见。\n"};
constexpr Bilingual FEEDBACK_INCOMPLETE{"Subject and message cannot be empty.", "主题和内容不能为空。"};

class FeedbackForm : public DashboardDialog {
public:
    // The rows appear in the order of the member declarations, because that is the order in which
    // the initialisers add them to the column. The button row follows in the body and so comes
    // last.
    explicit FeedbackForm(const DashboardVisit& visit)
        : DashboardDialog(visit, FEEDBACK_TITLE, {0.4, 0.5}),
          subject_input_(
              column.add<ui::TextInput>({.size_hint = {1, 0.2},
                                         .text = fmt::format(fmt::runtime(tr(SUBJECT)), visit.nick_name),
                                         .font_size = input_font_size()})),
          message_input_(column.add<ui::TextInput>({.size_hint = {1, 0.6},
                                                    .text = tr(GREETING),
                                                    .font_size = input_font_size(),
                                                    .multiline = true})),
          error_label_(add_message_line()) {
        add_confirm_and(CANCEL_TEXT, add_button_bar({0.6, 0.2}), [this] { on_send(); });
    }

private:
    double input_font_size() const { return 0.8 * context.metrics.font_size; }

    void on_send() {
        if (request_.is_pending()) return;
        // Trimmed, so a text of spaces alone counts as empty. The prefilled greeting counts as a
        // message even if the player adds nothing to it.
        const std::string subject = trim(subject_input_.text());
        const std::string message = trim(message_input_.text());
        if (subject.empty() || message.empty()) {
            visit.say(FEEDBACK_INCOMPLETE);
            return error_label_.set_text(tr(FEEDBACK_INCOMPLETE));
        }

        // The handler captures the table and a closer instead of `this`, because the form may have
        // been closed before the answer arrives.
        request_.run(
            context,
            [&api = context.api_client, language = context.settings.preferred_language(), subject, message,
             version = context.installation.APP_VERSION,
             system = std::string(platform_name(context.host.PLAT_FORM))] {
                return api.send_feedback(language, subject, message, version, system);
            },
            [&table = visit.table, close = closer()](const services::UserMessage& outcome, bool) {
                table.show_message(outcome.message.empty() ? outcome.error : outcome.message);
                close();
            });
    }

    ui::TextInput& subject_input_;
    ui::TextInput& message_input_;
    ui::Label& error_label_;
    SingleRequest request_;
};

}  // namespace

void send_feedback(const DashboardVisit& visit) {
    visit.close_dashboard();
    ui::make<FeedbackForm>(visit)->open(visit.window());
}

}  // namespace varnok
