#pragma once

#include <filesystem>

#include "common/json.h"
#include "platform/savefiles/user_dir.h"

namespace varnok::platform {

/// The user's data directory and the files in it. It never looks inside a record.
/// A failed save throws and leaves the old record; a failed load answers `fallback`.
class SaveFiles {
public:
    explicit SaveFiles(std::filesystem::path directory = user_base_dir());

    /// The directory, made if it is missing. Throws when it cannot be.
    const std::filesystem::path& ensure_dir() const;

    std::filesystem::path params_path() const { return directory_ / "params.pkl"; }
    std::filesystem::path game_state_path() const { return directory_ / "game_state_save.pkl"; }
    /// The other saved game, kept while the server may name it rather than the last one saved.
    std::filesystem::path previous_game_state_path() const { return directory_ / "game_state_previous.pkl"; }
    std::filesystem::path meta_data_path() const { return directory_ / "install_meta.pkl"; }
    std::filesystem::path log_file_path() const { return directory_ / "varnok.log"; }

    /// Removes what a save cut short has left: a temporary file of the atomic write, once it is a few minutes
    /// old. Touches nothing else, and fails silently.
    void remove_leftovers() const;

    void save_params(const Json& params) const;
    Json load_params(Json fallback = nullptr) const;

    void save_install_meta(const Json& meta) const;
    Json load_install_meta(Json fallback = nullptr) const;

    void save_game_state(const Json& state) const;
    Json load_game_state(Json fallback = nullptr) const;

private:
    std::filesystem::path directory_;
};

}  // namespace varnok::platform
