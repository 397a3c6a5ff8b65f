/*
 * Turns an entry of the server's JSON record into a `RecordedRequest` and answers questions about
 * its headers and body.
 */
#include "tests/support/server/recorded_request.h"

namespace varnok::test {

// With a repeated header the first one wins; read `headers` to see them all.
std::optional<std::string> RecordedRequest::header(std::string_view name) const {
    for (const auto& [key, value] : headers)
        if (to_lower(key) == to_lower(name)) return value;
    return std::nullopt;
}

Json RecordedRequest::json() const {
    return parse_json(body).value_or(Json());
}

RecordedRequest RecordedRequest::from_entry(const Json& entry) {
    // Bodies, headers and file contents may be any bytes, so the record holds them
    // percent-encoded. The query is not decoded here and stays as it was sent.
    const auto bytes = [](const Json& encoded) { return percent_decode(to_text(encoded)); };
    RecordedRequest request{.method = to_text(entry["method"]),
                            .path = to_text(entry["path"]),
                            .query = to_text(entry["query"]),
                            .body = bytes(entry["body"])};
    // Each header is a pair of name and value, which keeps order and duplicates.
    for (const Json& header : entry["headers"])
        request.headers.emplace_back(bytes(header[0]), bytes(header[1]));
    for (const Json& file : entry["files"])
        request.files.push_back({to_text(file["name"]), to_text(file["file_name"]),
                                 to_text(file["content_type"]), bytes(file["content"])});
    return request;
}

}  // namespace varnok::test
