#include "platform/savefiles/save_files.h"

#include <algorithm>
#include <array>

#include "platform/savefiles/record_file.h"

namespace varnok::platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t TEMPORARY_SUFFIX = 6;

bool is_letter_or_digit(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

/// Whether `name` is one that the atomic write gives its temporary file for one of the records.
bool is_temporary_record(std::string_view name, const std::array<std::string, 4>& records) {
    return std::ranges::any_of(records, [&](std::string_view record) {
        if (name.size() != record.size() + 1 + TEMPORARY_SUFFIX || !name.starts_with(record) ||
            name[record.size()] != '.')
            return false;
        return std::ranges::all_of(name.substr(record.size() + 1), is_letter_or_digit);
    });
}

}  // namespace

SaveFiles::SaveFiles(std::filesystem::path directory) : directory_(std::move(directory)) {}

const std::filesystem::path& SaveFiles::ensure_dir() const {
    create_directories(directory_);
    return directory_;
}

void SaveFiles::remove_leftovers() const {
    // Every record written here, the saved game that is kept until the server has taken its successor
    // included.
    const std::array<std::string, 4> records{params_path().filename(), game_state_path().filename(),
                                             previous_game_state_path().filename(),
                                             meta_data_path().filename()};
    std::error_code error;
    for (fs::directory_iterator entry(directory_, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->symlink_status(error).type() == fs::file_type::regular &&
            is_temporary_record(entry->path().filename().native(), records))
            fs::remove(entry->path(), error);
        error.clear();
    }
}

void SaveFiles::save_params(const Json& params) const {
    save_record(params, params_path());
}

Json SaveFiles::load_params(Json fallback) const {
    return load_record(params_path(), std::move(fallback));
}

void SaveFiles::save_install_meta(const Json& meta) const {
    save_record(meta, meta_data_path());
}

Json SaveFiles::load_install_meta(Json fallback) const {
    return load_record(meta_data_path(), std::move(fallback));
}

void SaveFiles::save_game_state(const Json& state) const {
    save_record(state, game_state_path());
}

Json SaveFiles::load_game_state(Json fallback) const {
    return load_record(game_state_path(), std::move(fallback));
}

}  // namespace varnok::platform
