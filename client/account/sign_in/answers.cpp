#include "client/account/sign_in/answers.h"

#include <fmt/format.h>

#include "client/account/sign_in/account_session.h"
#include "common/json.h"
#include "common/text.h"

namespace varnok {
namespace {

constexpr Bilingual LOGIN_SUCCESSFUL{"Login successful.", "登录成功。"};
constexpr Bilingual REGISTERED{"Registration successful. Please log in.", "注册成功，请登录。"};

bool is_success(const services::ApiResponse& response) {
    return response.status_code == 200 || response.status_code == 201;
}

bool has_both_tokens(const Json& body) {
    const auto has = [&](const char* key) { return !text_field(body, key).value_or("").empty(); };
    return has("access_token") && has("refresh_token");
}

/// JSON in plain ASCII, with a blank after each comma and colon.
std::string spaced_json(const Json& value) {
    if (!value.is_structured()) return value.dump(-1, ' ', /*ensure_ascii=*/true);
    std::string items;
    for (const auto& [key, item] : value.items()) {
        if (!items.empty()) items += ", ";
        if (value.is_object()) items += spaced_json(key) + ": ";
        items += spaced_json(item);
    }
    return value.is_object() ? "{" + items + "}" : "[" + items + "]";
}

/// Empty for a value that says nothing.
std::string shown(const Json& value) {
    if (!is_truthy(value)) return "";
    return value.is_string() ? to_text(value) : spaced_json(value);
}

std::string first_message(const Json& messages) {
    return shown(messages.is_array() && !messages.empty() ? messages.front() : messages);
}

std::string registration_error(const Json& errors) {
    if (!errors.is_object()) return shown(errors);
    const std::string email = first_message(field(errors, "email"));
    const std::string password = first_message(field(errors, "password"));
    // Neither may reorder the other.
    return email.empty() || password.empty() ? email + password : isolate(email) + isolate(password);
}

std::string or_else(std::string text, std::string fallback) {
    return text.empty() ? fallback : text;
}

}  // namespace

Verdict read_login(const services::ApiResponse& response, Language language) {
    const Json body = response.object();
    const std::string message = or_else(shown(field(body, "error")), shown(field(body, "message")));
    if (has_both_tokens(body)) return {true, message};
    return {false, or_else(message, LOGIN_FAILED(language))};
}

Verdict read_google_exchange(const services::ApiResponse& response, Language language) {
    const Json body = response.object();
    const std::string error = shown(field(body, "error"));
    if (error.empty() && is_success(response) && has_both_tokens(body))
        return {true, LOGIN_SUCCESSFUL(language)};
    return {false, or_else(error, LOGIN_FAILED(language))};
}

Verdict read_registration(const services::ApiResponse& response, Language language) {
    const Json body = response.object();
    const std::string message = shown(field(body, "message"));
    if (is_success(response)) return {true, or_else(message, REGISTERED(language))};
    const std::string reason = or_else(registration_error(field(body, "error")), message);
    return {false, or_else(reason, fmt::format("Error {}", response.status_code))};
}

}  // namespace varnok
