#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/json.h"
#include "common/text.h"

namespace varnok::test {

/// One part of a multipart form.
struct RecordedFile {
    std::string name;
    std::string file_name;
    std::string content_type;
    std::string content;
};

/// A request exactly as it reached the local server.
struct RecordedRequest {
    std::string method;
    std::string path;
    std::string query;   ///< Still encoded, without the "?".
    FormFields headers;  ///< In order.
    std::string body;
    std::vector<RecordedFile> files;

    /// The name may be in any case.
    std::optional<std::string> header(std::string_view name) const;

    /// Null unless the body is JSON.
    Json json() const;

    /// Reads an entry of the server's record.
    static RecordedRequest from_entry(const Json& entry);
};

}  // namespace varnok::test
