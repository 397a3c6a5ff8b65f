// The requests of `SecureAPIClient` behind the dashboard: avatar, feedback and leaderboards.

#include "common/log.h"
#include "services/serverlink/answer_reading.h"
#include "services/serverlink/avatar_image.h"
#include "services/serverlink/secure_api_client.h"

namespace varnok::services {
namespace {

// The picture travels in the request body, so an upload gets its own limit in place of `timeout_`,
// which is 10 seconds by default.
constexpr std::chrono::seconds UPLOAD_TIMEOUT{30};

}  // namespace

// Builds its own `http::Request` with a file payload, since `request()` sends only JSON bodies.
// Nothing that `request()` adds is present here, such as the language, session and device headers,
// and a stored token is used as it stands.
UserMessage SecureAPIClient::upload_avatar(const std::filesystem::path& file_path) {
    // One copy serves both the header and the log call below, so the token hidden from the log is
    // the one that was sent, even if another thread replaces the stored pair meanwhile.
    const std::string token = token_manager_.access_token();
    if (token.empty())
        return {.error = in_language(
                    {"Authentication required, please log in first.", "需要身份验证， 请先登录。"})};
    if (file_path.empty()) return {.error = in_language({"No file selected", "请选择一个文件"})};

    try {
        http::Request upload{.method = "POST",
                             .url = base_url_ + "/me/avatar/",
                             .timeout = UPLOAD_TIMEOUT,
                             .payload = http::Payload::file};
        upload.set_header("Authorization", "Bearer " + token);
        // Encoding happens before anything is sent. A file that is not a readable picture throws
        // here and ends in the handler below. The fixed name keeps the local file name out of the
        // request.
        upload.file = {"avatar", "avatar.png", "image/png", encode_avatar(file_path)};

        const http::Response answer = http::send(upload, stop_token());
        // Joins the path of a failed encoding, so the user gets one message for both and the log
        // keeps the exact cause.
        if (!answer.answered()) throw std::runtime_error(answer.error);
        if (answer.status_code == 200)
            return {.message = in_language({"Avatar uploaded successfully.", "头像上传成功"})};
        LIB_LOG(err, "Upload failed: {} {}", answer.status_code, loggable({.text = answer.body}, {token}));
        return {.error = in_language({"Avatar upload failed.", "头像上传失败"})};
    } catch (const std::exception& error) {
        LIB_LOG(err, "Exception during avatar upload: {}", error.what());
        return {.error = in_language({"Unexpected error during upload", "头像上传异常"})};
    }
}

// An empty `language` is sent as "en"; the other texts go out as given, even when empty.
UserMessage SecureAPIClient::send_feedback(const std::string& language, const std::string& subject,
                                           const std::string& message, const std::string& app_ver,
                                           const std::string& platform) {
    const Json body{{"language", language.empty() ? "en" : language},
                    {"subject", subject},
                    {"message", message},
                    {"app_ver", app_ver},
                    {"platform", platform}};
    if (says_ok(request("POST", "/feedback/", {.json = body})))
        return {.message = in_language({"Thank you for your feedback! ", "感谢您的反馈!"})};
    return {.error = in_language({"Feedback submission failed. ", "反馈提交失败"})};
}

Json SecureAPIClient::get_leaderboard(int num_to_show, bool is_around_me) {
    const std::string path = is_around_me ? "/leaderboard/aroundme/" : "/leaderboard/";
    const ApiResponse response = request("GET", path + "?num_to_show=" + std::to_string(num_to_show));
    // Three things must hold: status 200, a body that parses, and an object at its root. A
    // `FakeResponse` also parses to an object, but its status 0 sends it to the failure branch.
    if (auto answer = parse_json(response.text); response.status_code == 200 && answer && answer->is_object())
        return std::move(*answer);

    LIB_LOG(err, "Failed to fetch leaderboard: {}", loggable(response));
    return {{"ok", false},
            {"message", ""},
            {"error", response.object().value("message", Json("Failed to fetch leaderboard."))}};
}

}  // namespace varnok::services
