#include "platform/savefiles/record_file.h"

#include <stdexcept>

#include "common/files.h"

namespace varnok::platform {
namespace {

constexpr int FORMAT = 1;
constexpr std::size_t MAX_RECORD_BYTES = 1 << 20;

}  // namespace

void save_record(const Json& obj, const std::filesystem::path& path) {
    const std::string bytes = Json{{"format", FORMAT}, {"record", obj}}.dump() + '\n';
    if (bytes.size() > MAX_RECORD_BYTES)
        throw std::length_error(path.string() + ": the record is too large to be read back");
    if (path.has_parent_path()) create_directories(path.parent_path());
    atomic_write_bytes(path, bytes);
}

Json load_record(const std::filesystem::path& path, Json fallback) {
    auto file = parse_json(read_file(path, MAX_RECORD_BYTES).value_or(""));
    if (!file || int_field(*file, "format") != FORMAT || !file->contains("record")) return fallback;
    return std::move((*file)["record"]);
}

}  // namespace varnok::platform
