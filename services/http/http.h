#pragma once

#include <chrono>
#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>
#include <utility>
#include <vector>

#include "common/json_fwd.h"

/// One blocking HTTP exchange, from any thread.
///
/// A request goes out at most once, on a connection of its own. Certificates are always verified,
/// against the bundle that `SSL_CERT_FILE` names if it is set. A redirect to another origin is
/// followed without the request's headers, and not at all if it asks for the body again.
namespace varnok::services::http {

using Headers = std::vector<std::pair<std::string, std::string>>;

/// What an exchange carries, which decides how long it may take on the whole.
enum class Payload {
    answer,  ///< An API answer, which is small: however the server trickles, it has three time-outs.
    file,    ///< A picture or an upload: beyond three time-outs, it may go on at FILE_PACE.
};

/// The least average pace, in bytes a second since the exchange began, that keeps a file's exchange going
/// beyond three time-outs.
inline constexpr std::size_t FILE_PACE = 16 * 1024;

/// The one file of a multipart form.
struct FilePart {
    std::string field;
    std::string file_name;
    std::string content_type;
    std::string content;
};

struct Request {
    std::string method = "GET";
    std::string url{};
    Headers headers{};
    std::string body{};
    std::optional<FilePart> file{};  ///< Sent in place of `body`.

    /// Allowed for connecting, and again for each silence of the server after that. The whole exchange,
    /// redirects included, ends as a time-out after three times this, or for a file once it falls below
    /// its pace after that.
    std::chrono::milliseconds timeout = std::chrono::seconds(10);
    Payload payload = Payload::answer;
    /// A longer answer fails the request.
    std::size_t max_answer_bytes = 16 * 1024 * 1024;

    /// Replaces any header of that name, whatever its case.
    void set_header(const std::string& name, std::string value);
    /// Makes `value` the body and labels it as JSON.
    void set_json(const Json& value);
};

enum class Failure {
    none,        ///< The server answered, with whatever status.
    connection,  ///< Not found, refused, broken, untrusted, or too slow to connect.
    timeout,     ///< Connected, but silent for too long, or too slow on the whole.
    cancelled,
    other,
};

struct Response {
    int status_code = 0;  ///< 0 unless answered.
    std::string body{};
    Failure failure = Failure::none;
    std::string error{};  ///< Describes the failure; safe to log.

    bool answered() const { return failure == Failure::none; }
};

/// Blocks until the answer, a failure or a stop request. Failures come back by value.
Response send(const Request& request, std::stop_token stop = {});

Response get(std::string url, std::chrono::milliseconds timeout, std::stop_token stop = {});
Response post_json(std::string url, const Json& body, std::chrono::milliseconds timeout,
                   std::stop_token stop = {});

/// The system's file of trusted root certificates; empty when unknown.
std::string system_ca_bundle();

}  // namespace varnok::services::http
