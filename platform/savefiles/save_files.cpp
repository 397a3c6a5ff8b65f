#include "platform/savefiles/save_files.h"

#include <chrono>

#include "common/files.h"
#include "platform/savefiles/record_file.h"

namespace varnok::platform {
namespace {

namespace fs = std::filesystem;

/// A save takes milliseconds, so an unfinished one this old was cut short; a younger one may be another copy
/// of the program that is saving right now.
constexpr auto UNFINISHED_FOR_LONG = std::chrono::minutes(5);

bool is_left_over(const fs::directory_entry& entry, std::error_code& error) {
    if (entry.symlink_status(error).type() != fs::file_type::regular ||
        !is_unfinished_write(entry.path().filename().native()))
        return false;
    const fs::file_time_type written = entry.last_write_time(error);
    return !error && fs::file_time_type::clock::now() - written > UNFINISHED_FOR_LONG;
}

}  // namespace

SaveFiles::SaveFiles(std::filesystem::path directory) : directory_(std::move(directory)) {}

const std::filesystem::path& SaveFiles::ensure_dir() const {
    create_directories(directory_);
    return directory_;
}

void SaveFiles::remove_leftovers() const {
    std::error_code error;
    for (fs::directory_iterator entry(directory_, error), end; !error && entry != end;
         entry.increment(error)) {
        if (is_left_over(*entry, error)) fs::remove(entry->path(), error);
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
