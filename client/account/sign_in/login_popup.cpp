#include "client/account/sign_in/login_popup.h"

#include "client/account/sign_in/account_session.h"
#include "client/account/sign_in/form_actions.h"
#include "client/dialogs/themed_popup.h"
#include "common/text.h"
#include "widgets/controls/custom_divider.h"
#include "widgets/controls/password_field.h"
#include "widgets/tapguard/tapguard.h"

namespace varnok {
namespace {

constexpr Bilingual LOGOUT_TITLE{"Log out", "登出游戏"};
constexpr Bilingual LOGOUT_QUESTION{
    "You are logged in. Do you want to log out? \nYou will lose access to data on the server.",
    "你已经登录，你现在要登出游戏吗？\n登出后将无法访问服务器数据。"};
constexpr Bilingual YES{"Yes", "是"};
constexpr Bilingual NO{"No", "否"};

class LogoutPopup : public ThemedPopup {
public:
    explicit LogoutPopup(AccountSession& session)
        : ThemedPopup(session.context,
                      themed_frame(session.context, LOGOUT_TITLE(session.context.language()), {0.4, 0.4})) {
        column.add<ui::RoundedLabel>(themed_caption(context, tr(LOGOUT_QUESTION), {1, 0.5}));

        auto& button_bar = column.add<ui::BoxLayout>(spaced_row(context, {0.6, 0.5}, /*padding=*/1));
        button_bar.set_pos_hint(ui::CENTERED);
        const auto on_logout = [this, &session] {
            session.on_logout_success();
            dismiss();
        };
        add_button(button_bar, tr(YES), on_logout, 0.5, {0.4, 1});
        add_button(button_bar, tr(NO), [this] { dismiss(); }, 0, {0.4, 1});
    }
};

constexpr Bilingual LOGIN_TITLE{"Login/Register to save game data", "登录/注册 保存游戏数据"};
constexpr Bilingual REGISTER_FIRST{
    "If not a member yet, please register first \n or sign in with other methods.",
    "如果还不是会员，请先注册或用其他方式登录。"};
constexpr Bilingual LOGIN{"Login", "登录"};
constexpr Bilingual REGISTER{"Register", "注册"};
constexpr Bilingual GOOGLE_IMAGE{"google_signin.png", "google_signin_cn.png"};
constexpr Bilingual FORGOT{"Forgot password", "忘记密码"};
constexpr Bilingual HOW_TO_PLAY{"How to play", "游戏规则"};
constexpr Bilingual TERMS{"Game Terms", "游戏条款"};
constexpr Bilingual CLOSE{"Close", "关闭"};

constexpr Bilingual LOGGING_IN{"Logging in, please wait...", "登录中，请稍候..."};
constexpr Bilingual REGISTERING{"Registering, please wait...", "注册中，请稍候..."};
constexpr Bilingual NO_EMAIL_TO_RESET{"Please enter a valid email", "请输入有效的电子邮件"};

/// The seconds for which a button ignores further presses.
constexpr double SIGN_IN_INTERVAL = 5;
constexpr double FORGOT_INTERVAL = 2;
constexpr double PAGE_INTERVAL = 3;

/// The seconds between a wait text and its request.
constexpr double REQUEST_DELAY = 0.1;

class LoginPopup : public ThemedPopup {
public:
    LoginPopup(AccountSession& session, GoogleSignIn& google)
        : ThemedPopup(session.context, themed_frame(session.context, LOGIN_TITLE(session.context.language()),
                                                    {0.6, 0.6}, {.center_x = 0.5, .center_y = 0.65})),
          session_(session),
          google_(google),
          link_{context.language(),
                ui::guarded(lifetime(), [this](const std::string& text) { msg_label_->set_text(text); }),
                ui::guarded(lifetime(), [this] { dismiss(); })} {
        add_email_bar();
        add_message_line();
        add_signin_bar();
        add_button(add_bar(0.6), tr(FORGOT), [this] { on_forgot(); }, FORGOT_INTERVAL, {0.4, 1});
        column.add<ui::CustomDivider>({.height = 2 * context.metrics.scale});
        add_button_bar();
    }

private:
    ui::BoxLayout& add_bar(double width) {
        auto& bar = column.add<ui::BoxLayout>(spaced_row(context, {width, 0.2}));
        bar.set_pos_hint(ui::CENTERED);
        return bar;
    }

    void add_email_bar() {
        ui::BoxLayout& bar = add_bar(1);
        const ui::TextInputOptions input = themed_input(context, "email", {0.4, 1});
        email_input_ = &bar.add<ui::TextInput>(input);
        pass_input_ =
            &bar.add<ui::PasswordField>({.size_hint = input.size_hint, .font_size = input.font_size});
        add_button(bar, tr(LOGIN), [this] { on_login(); }, SIGN_IN_INTERVAL, {0.2, 1});
    }

    /// A server's answer may be long: it wraps, is set smaller and is only then shortened, all inside the
    /// popup. Its lines may reach into the gaps that part it from the rows above and below: in a wide window
    /// the form's own two-line texts need that room at their size.
    void add_message_line() {
        constexpr double SMALLEST_SHARE = 0.6;
        msg_label_ = &column.add<ui::RoundedLabel>(themed_caption(context, tr(REGISTER_FIRST), {0.8, 0.2}));
        msg_label_->set_smallest_share(SMALLEST_SHARE);
        msg_label_->on_geometry.connect([this] {
            msg_label_->set_text_size(msg_label_->width(), msg_label_->height() + column.spacing());
        });
    }

    void add_signin_bar() {
        ui::BoxLayout& bar = add_bar(0.5);
        add_button(bar, tr(REGISTER), [this] { on_register(); }, SIGN_IN_INTERVAL, {0.4, 1});
        auto& google = bar.add<ui::ImageButton>({.size_hint = {0.4, 1},
                                                 .source = context.resources.img_path / tr(GOOGLE_IMAGE),
                                                 .fit_mode = ui::FitMode::FILL});
        ui::bind_debounced_once(
            google.on_release, [this] { on_google_login(google_, link_); }, SIGN_IN_INTERVAL);
    }

    void add_button_bar() {
        ui::BoxLayout& bar = add_bar(0.9);
        const auto opener = [this](const char* page) {
            return [this, page] { open_site_page(context, link_, page); };
        };
        add_button(bar, tr(HOW_TO_PLAY), opener("/how"), PAGE_INTERVAL, {0.4, 1});
        add_button(bar, tr(TERMS), opener("/terms"), PAGE_INTERVAL, {0.4, 1});
        add_button(bar, tr(CLOSE), link_.close, 0, {0.2, 1});
    }

    void on_login() {
        const std::optional<Credentials> credentials = checked_credentials();
        if (!credentials) return;
        announce(LOGGING_IN, [&session = session_, form = link_, credentials] {
            start_login(session, form, *credentials);
        });
    }

    void on_register() {
        const std::optional<Credentials> credentials = checked_credentials();
        if (!credentials) return;
        const std::string nickname =
            nickname_to_register(context.settings.params.nickname, credentials->email);
        announce(REGISTERING, [&context = context, form = link_, credentials, nickname] {
            start_register(context, form, *credentials, nickname);
        });
    }

    void on_forgot() {
        const std::string email = trim(email_input_->text());
        if (!is_valid_email(email)) return msg_label_->set_text(tr(NO_EMAIL_TO_RESET));
        request_password_reset(context, link_, email);
    }

    /// What the fields hold; nothing when the message line had to object to it.
    std::optional<Credentials> checked_credentials() {
        const Credentials credentials{trim(email_input_->text()), trim(pass_input_->text())};
        const std::optional<Bilingual> objection = find_objection(credentials);
        if (!objection) return credentials;
        msg_label_->set_text(tr(*objection));
        return std::nullopt;
    }

    /// Shows `wait_text`, and makes the request shortly, whether or not the form is still open then.
    void announce(const Bilingual& wait_text, std::function<void()> request) {
        msg_label_->set_text(tr(wait_text));
        ui::frame_clock().schedule_once(context.lifetime, std::move(request), REQUEST_DELAY);
    }

    AccountSession& session_;
    GoogleSignIn& google_;
    const FormLink link_;
    ui::TextInput* email_input_{};
    ui::PasswordField* pass_input_{};
    ui::RoundedLabel* msg_label_{};
};

}  // namespace

void open_login_popup(AccountSession& session, GoogleSignIn& google, ui::Window& window) {
    if (session.context.account.IS_LOGGED_IN) return ui::make<LogoutPopup>(session)->open(window);
    ui::make<LoginPopup>(session, google)->open(window);
}

}  // namespace varnok
