#include "client/state/avatars.h"

#include "client/state/context.h"
#include "common/log.h"
#include "services/http/http.h"
#include "widgets/scene/image.h"

namespace varnok {
namespace {

constexpr std::size_t MAX_AVATAR_BYTES = 8 << 20;

std::optional<std::string> download(const std::string& url, std::stop_token stop) {
    const std::optional<std::string> origin = web_origin(url);
    if (!origin) return std::nullopt;
    services::http::Response response = services::http::send(
        {.url = url, .payload = services::http::Payload::file, .max_answer_bytes = MAX_AVATAR_BYTES}, stop);
    if (response.status_code == 200) return std::move(response.body);
    APP_LOG(warn, "Failed to download the avatar from {}: {}", *origin,
            response.answered() ? std::to_string(response.status_code) : response.error);
    return std::nullopt;
}

}  // namespace

std::filesystem::path avatar_picture(const Resources& resources, const std::string& entry, int seat) {
    const bool is_bare_name = entry.find_first_of("/\\") == std::string::npos;
    std::error_code unreadable;
    if (is_bare_name && is_regular_file(resources.avatar_path / entry, unreadable))
        return resources.avatar_path / entry;
    return resources.avatar_path / avatar_files_default().at(seat);
}

std::string avatar_source(const Resources& resources, const std::string& entry, int seat) {
    return is_web_address(entry) ? entry : avatar_picture(resources, entry, seat).string();
}

ui::ImageFetcher avatar_fetcher(Context& context) {
    return {.jobs = &context.background, .fetch = download};
}

}  // namespace varnok
