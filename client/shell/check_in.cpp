/*
 * Looks for a newer version and reports the installation, with the network calls kept off the UI
 * thread. A first job probes the connection and fetches the server's version; its callback sets
 * the notice if the versions differ and then starts a second job for the ping. The jobs work on
 * copies of the addresses and the install data, not on the context.
 */
#include "client/shell/check_in.h"

#include "common/log.h"
#include "common/text.h"
#include "services/http/http.h"

namespace varnok {
namespace {

namespace http = services::http;
using namespace std::chrono_literals;

constexpr std::size_t COMPARED_PARTS = 3;
constexpr Bilingual NEW_VERSION{"Current version {}. A new version {} is available, download at the website.",
                                "当前版本{}，有新版本 {} 可用，请访问网站下载。"};

std::vector<std::string> compared_parts(const std::string& version) {
    std::vector<std::string> parts = split(version, '.');
    parts.resize(std::min(parts.size(), COMPARED_PARTS));
    return parts;
}

void ping(const std::string& url, const Json& install_meta, std::stop_token stop) {
    const http::Response response = http::post_json(url, install_meta, 2s, stop);
    if (!response.answered()) {
        APP_LOG(err, "Error: {}", response.error);
    } else if (response.status_code != 200) {
        APP_LOG(warn, "Failed to Ping install meta: {} {}", response.status_code, response.body);
    } else {
        APP_LOG(info, "Install meta Pinged successfully.");
    }
}

}  // namespace

void check_in(Context& context) {
    check_in(context, context.background);
}

void check_in(Context& context, ui::JobRunner& jobs) {
    // Nothing means offline. The version's line comes before the ping's, so the ping waits for it.
    using Answer = std::optional<std::string>;
    jobs.run(
        context.lifetime,
        [deployment = context.deployment](std::stop_token stop) -> Answer {
            if (!is_connected(deployment.probe, stop)) return std::nullopt;
            // A failed fetch becomes an empty text, which is not the same as nothing: the client
            // is online, so no notice is shown but the ping still goes out.
            return fetch_server_version(deployment.APP_VERSION_URL, stop).value_or("");
        },
        [&context, &jobs](const Answer& version) {
            if (!version) return;
            if (!version->empty()) version_message(context, *version);
            // `jobs` is held by reference and used again here, so the runner must still exist when
            // the first answer arrives.
            jobs.run([url = context.deployment.API_BASE_URL + "/ping/",
                      install_meta = context.installation.install_meta](std::stop_token stop) {
                ping(url, install_meta, stop);
            });
        });
}

std::optional<std::string> fetch_server_version(const std::string& url, std::stop_token stop) {
    const http::Response response = http::get(url, 5s, stop);
    // Whole-number division accepts every status from 200 to 299. The body must also come through
    // `drop_invalid_utf8` unchanged, so an answer with broken text counts as a failure and is
    // never shown.
    if (response.status_code / 100 == 2 && drop_invalid_utf8(response.body) == response.body)
        return trim(response.body);
    APP_LOG(warn, "Version check failed.");
    return std::nullopt;
}

void version_message(Context& context, const std::string& server_version) {
    const std::string& own_version = context.installation.APP_VERSION;
    if (compared_parts(own_version) == compared_parts(server_version)) {
        APP_LOG(info, "App is up to date.");
        return;
    }
    std::string& notice = context.notices.app_version_msg;
    // The format is picked by language while running, so fmt cannot check it when compiling. Both
    // translations must take the same two values in the same order, own version first.
    notice = fmt::format(fmt::runtime(NEW_VERSION(context.language())), own_version, isolate(server_version));
    APP_LOG(info, "{}", notice);
    // A slow answer may find the table built already.
    context.hooks.show_message(notice);
}

}  // namespace varnok
