#include "client/account/sign_in/form_actions.h"

#include "client/account/oauth/google_sign_in.h"
#include "client/account/sign_in/account_session.h"
#include "client/account/sign_in/answers.h"
#include "client/state/context.h"
#include "client/state/open_urls.h"
#include "common/log.h"
#include "services/http/redact.h"

namespace varnok {
namespace {

namespace http = services::http;

constexpr std::chrono::seconds RESET_TIMEOUT{10};

constexpr Bilingual GOOGLE_WAIT{"Signing in with Google, please wait...", "正在使用谷歌登录，请稍候..."};
constexpr Bilingual NO_CLIENT_ID{"Failed to get Google login info", "无法获取Google登录信息"};
constexpr Bilingual OPENING_BROWSER{"Opening browser for Google sign in...", "正在打开浏览器进行谷歌登录..."};
constexpr Bilingual CHECK_THE_MAIL{"If registered, \ncheck the email to reset your password.",
                                   "如果已注册，\n请查收重置密码的邮件。"};
constexpr Bilingual RESET_NOT_SENT{"The reset request could not be sent. \nPlease try again later.",
                                   "无法发送重置密码的请求，\n请稍后再试。"};
constexpr Bilingual OPENING_PAGE{"Opening webpage ", "正在打开网页 "};

std::string code_of(const FormLink& form) {
    return std::string(language_code(form.language));
}

void log_password_reset(const http::Response& response) {
    if (!response.answered())
        APP_LOG(err, "Error: {}", response.error);
    else if (response.status_code != 200)
        APP_LOG(warn, "Password reset failed: {} {}", response.status_code, http::redact(response.body));
    else if (parse_json(response.body))
        APP_LOG(info, "Password reset email sent: {}", http::redact(response.body));
    else
        APP_LOG(err, "Error: the answer to the password reset is not JSON");
}

}  // namespace

void start_login(AccountSession& session, const FormLink& form, const Credentials& credentials) {
    Context& context = session.context;
    const auto conclude = [&context, form](bool is_signed_in) {
        is_signed_in ? form.close() : form.show_message(LOGIN_FAILED(context.language()));
    };
    context.account_worker.run(
        context.lifetime,
        [&api = context.api_client, credentials, language = code_of(form),
         install_id = context.installation.INSTALL_ID] {
            return api.login(credentials.email, credentials.password, language, install_id);
        },
        [&session, form, conclude, wanted = session.until_sign_out()](const services::ApiResponse& response) {
            if (!wanted.alive()) return conclude(false);
            const Verdict verdict = read_login(response, session.context.language());
            form.show_message(verdict.message);
            if (verdict.accepted) session.on_login_success(conclude);
        });
}

void start_register(Context& context, const FormLink& form, const Credentials& credentials,
                    const std::string& nickname) {
    context.account_worker.run(
        context.lifetime,
        [&api = context.api_client, credentials, nickname, language = code_of(form)] {
            return api.register_(credentials.email, credentials.password, nickname, language);
        },
        [&context, form, password = credentials.password](const services::ApiResponse& response) {
            const Verdict verdict = read_registration(response, context.language());
            form.show_message(verdict.message);
            if (verdict.accepted) return context.hooks.enable_warning_popup_OK();
            APP_LOG(warn, "{}", http::redact(verdict.message, {password}));
        });
}

void on_google_login(GoogleSignIn& google, const FormLink& form) {
    Context& context = google.context;
    const std::string platform = oauth_platform(context.host.PLAT_FORM);
    context.hooks.show_message(GOOGLE_WAIT(context.language()));
    context.account_worker.run(
        context.lifetime,
        [&api = context.api_client, platform] { return api.get_google_client_id(platform).value_or(""); },
        [&context, &google, form, platform](const std::string& client_id) {
            if (client_id.empty()) {
                context.hooks.show_message("");
                return form.show_message(NO_CLIENT_ID(context.language()));
            }
            form.show_message(OPENING_BROWSER(context.language()));
            APP_LOG(info, "Starting Google OAuth2 login for platform: {}", platform);
            google.start_google_login(platform, client_id);
            form.close();
        });
}

void request_password_reset(Context& context, const FormLink& form, const std::string& email) {
    form.show_message(CHECK_THE_MAIL(context.language()));
    context.account_worker.run(
        context.lifetime,
        [url = context.deployment.SITE_BASE_URL + "/auth/password-reset/",
         body = Json{{"email", email}, {"language", code_of(form)}},
         stop = context.api_client.stop_token()] { return http::post_json(url, body, RESET_TIMEOUT, stop); },
        [&context, form](const http::Response& response) {
            log_password_reset(response);
            if (!response.answered() || response.status_code >= 500)
                form.show_message(RESET_NOT_SENT(context.language()));
        });
}

void open_site_page(Context& context, const FormLink& form, const std::string& page) {
    const std::string address = context.deployment.SITE_BASE_URL + page;
    form.show_message(OPENING_PAGE(form.language) + address);
    open_urls(context, address + "?lang=" + code_of(form));
    form.close();
}

}  // namespace varnok
