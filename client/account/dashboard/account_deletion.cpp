#include "client/account/dashboard/account_deletion.h"

#include "client/account/dashboard/dashboard_dialog.h"
#include "client/dialogs/warning_popup.h"
#include "services/accountlink/account_client.h"
#include "widgets/controls/styled_spinner.h"

namespace varnok {
namespace {

constexpr Bilingual DELETION_TITLE{"Delete account", "删除账号"};
constexpr Bilingual WARNING{"Do you really want to delete your account? \nYou will lose all your data.",
                            "你确定要删除账号吗？\n删除后将丢失所有数据。"};
constexpr Bilingual PROMPT{"Please choose a reason below:", "请选择一个原因:"};
constexpr Bilingual DELETED{"Account deleted...", "账号已删除..."};
constexpr Bilingual NOT_DELETED{"Failed to delete the account. \nPlease try again later.",
                                "无法删除账号。请稍后再试。"};

struct Reason {
    Bilingual label;
    const char* code;
};

/// The first is preselected.
constexpr std::array<Reason, 8> DELETE_REASONS{{
    {{"No reason", "未填写"}, "no_reason"},
    {{"Not interested", "不感兴趣"}, "not_interested"},
    {{"Boring UI", "界面乏味"}, "boring_ui"},
    {{"Lack of features", "功能不足"}, "lack_features"},
    {{"Poor performance", "性能较差"}, "poor_performance"},
    {{"Too expensive", "太贵了"}, "too_expensive"},
    {{"Privacy concerns", "隐私担忧"}, "privacy_concern"},
    {{"Other reasons", "其他原因"}, "other_reasons"},
}};

/// The job that deletes the account and tells whether it did.
auto deletion_job(Context& context, std::string reason) {
    return [&api = context.api_client, reason = std::move(reason),
            system = std::string(platform_name(context.host.PLAT_FORM)),
            version = context.installation.APP_VERSION, language = context.settings.preferred_language()] {
        services::SecureTokenManager& tokens = api.token_manager();
        return tokens.refresh_if_needed() &&
               services::AccountClient(api.base_url(), tokens.access_token(), api.stop_token())
                   .cancel_account(reason, system, version, language)
                   .ok;
    };
}

class DeletionDialog : public DashboardDialog {
public:
    DeletionDialog(const DashboardVisit& visit, SingleRequest request)
        : DashboardDialog(visit, DELETION_TITLE, {0.5, 0.5}, /*center_y=*/0.7), request_(std::move(request)) {
        column.add<ui::RoundedLabel>(themed_caption(context, tr(WARNING), {1, 0.3}));
        column.add<ui::RoundedLabel>(themed_caption(context, tr(PROMPT), {1, 0.15}))
            .set_text_box(ui::TextBox::WIDTH);
        spinner_ = &column.add<ui::StyledSpinner>(reason_chooser());
        add_confirm_and(CANCEL_TEXT, add_button_bar({0.6, 0.4}, /*padding=*/1), [this] { on_delete(); });
    }

private:
    ui::SpinnerOptions reason_chooser() const {
        ui::SpinnerOptions chooser =
            themed_spinner(context, tr(DELETE_REASONS.front().label), {}, {0.5, 0.2});
        chooser.pos_hint = ui::CENTERED;
        for (const Reason& reason : DELETE_REASONS) chooser.values.push_back(tr(reason.label));
        return chooser;
    }

    const char* chosen_reason() const {
        for (const Reason& reason : DELETE_REASONS)
            if (tr(reason.label) == spinner_->text()) return reason.code;
        return DELETE_REASONS.front().code;
    }

    void on_delete() {
        request_.run(context, deletion_job(context, chosen_reason()),
                     [visit = visit, close = closer()](bool is_deleted, bool is_same_sign_in) {
                         if (!is_deleted) return report_failure(visit);
                         close();
                         if (is_same_sign_in)
                             visit.context().hooks.on_logout_success(/*account_deleted=*/true);
                         visit.say(DELETED);
                         visit.close_dashboard();
                     });
    }

    /// In a popup, because the dashboard hides the message line.
    static void report_failure(const DashboardVisit& visit) {
        open_warning_popup(visit.context(), visit.window(),
                           {DELETION_TITLE(visit.language), NOT_DELETED(visit.language)});
    }

    SingleRequest request_;
    ui::StyledSpinner* spinner_;
};

}  // namespace

void delete_account(const DashboardVisit& visit, const SingleRequest& request) {
    ui::make<DeletionDialog>(visit, request)->open(visit.window());
}

}  // namespace varnok
