#include "platform/savefiles/save_files.h"

#include "platform/savefiles/record_file.h"

namespace varnok::platform {

SaveFiles::SaveFiles(std::filesystem::path directory) : directory_(std::move(directory)) {}

const std::filesystem::path& SaveFiles::ensure_dir() const {
    create_directories(directory_);
    return directory_;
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
