/*
 * Sends a request and follows its redirects here, one transfer for each hop, so that every hop
 * decides anew what may be carried along. follow() makes the next request out of the last one and
 * its answer, and send() loops until there is none. One deadline, fixed before the first hop,
 * covers the whole chain.
 */
#include "services/http/http.h"

#include <algorithm>

#include "common/json.h"
#include "common/text.h"
#include "services/http/transfer.h"

namespace varnok::services::http {
namespace {

constexpr int MAX_REDIRECTS = 10;
constexpr int DEADLINE_IN_TIMEOUTS = 3;

bool has_control_character(std::string_view text) {
    return std::ranges::any_of(text, [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

/// A line break in a header would let its value write further headers.
bool is_unsafe(const Headers::value_type& header) {
    return has_control_character(header.first) || has_control_character(header.second);
}

void remove_header(Headers& headers, const std::string& name) {
    std::erase_if(headers, [&](const auto& header) { return to_lower(header.first) == to_lower(name); });
}

/// The request that a redirect asks for; none if the answer is final.
std::optional<Request> follow(const Request& request, const Transfer& answer) {
    const int status = answer.response.status_code;
    const bool repeats = status == 307 || status == 308;
    // Other statuses, such as 304, and a redirect without a target are final, and the caller gets
    // them as they stand.
    if (answer.redirect_url.empty() || !(repeats || (status >= 301 && status <= 303))) return std::nullopt;

    Request next = request;
    next.url = answer.redirect_url;
    // A POST answered with 303 goes on as a GET without a body; 307 and 308 repeat the method and
    // the content.
    if (!repeats) {
        next.method = "GET";
        next.body.clear();
        next.file.reset();
        remove_header(next.headers, "Content-Type");
    }
    if (!same_origin(request.url, next.url)) {
        // A repeated POST stops here, and the caller receives the 307 or 308 itself.
        if (next.method != "GET" || !next.body.empty()) return std::nullopt;
        next.headers.clear();
    }
    return next;
}

}  // namespace

void Request::set_header(const std::string& name, std::string value) {
    remove_header(headers, name);
    headers.emplace_back(name, std::move(value));
}

void Request::set_json(const Json& value) {
    // Escapes everything beyond ASCII and replaces invalid UTF-8, which would throw by default.
    body = value.dump(-1, ' ', true, Json::error_handler_t::replace);
    set_header("Content-Type", "application/json");
}

Response send(const Request& request, std::stop_token stop) {
    // Checking once is enough, since following a redirect only ever removes headers.
    if (std::ranges::any_of(request.headers, is_unsafe))
        return {.failure = Failure::other, .error = "a header holds a control character"};

    const Deadline deadline{.start = TransferClock::now(),
                            .least = DEADLINE_IN_TIMEOUTS * request.timeout,
                            .pace = request.payload == Payload::file ? FILE_PACE : 0};
    Transfer answer = transfer(request, deadline, stop);
    int redirects = 0;
    // Each hop is judged against the one before it, so headers dropped on the way to another
    // origin stay dropped even if a later hop leads back.
    for (auto next = follow(request, answer); next; next = follow(*next, answer)) {
        // The tenth redirect is still followed; the eleventh fails.
        if (++redirects > MAX_REDIRECTS) return {.failure = Failure::other, .error = "too many redirects"};
        answer = transfer(*next, deadline, stop);
    }
    return std::move(answer.response);
}

Response get(std::string url, std::chrono::milliseconds timeout, std::stop_token stop) {
    return send({.url = std::move(url), .timeout = timeout}, std::move(stop));
}

Response post_json(std::string url, const Json& body, std::chrono::milliseconds timeout,
                   std::stop_token stop) {
    Request request{.method = "POST", .url = std::move(url), .timeout = timeout};
    request.set_json(body);
    return send(request, std::move(stop));
}

}  // namespace varnok::services::http
