#pragma once

#include <array>
#include <string>

#include "client/state/deployment.h"
#include "common/json.h"
#include "common/language.h"

namespace varnok {

struct HelpVideos {
    std::array<std::string, 4> demos;
    std::string more;  ///< A page that lists further videos.
};

/// What the server may tune. Every value is usable, whatever the server sent.
struct GameParameters {
    const HelpVideos& videos(Language language) const { return language == Language::CHN ? chn : eng; }

    Json game_params;  ///< The whole record, with the groups "game", "network", "ui" and "video".

    int NUM_TRICKS_TO_SHOW = 20;  ///< The most tricks that the history may replay.
    int num_tricks_chosen = 20;   ///< How many the next replay shows.
    int EXP_BONUS = 200;          ///< Added to every round's experience.
    int EXP_ADDITIONAL_MAX = 1000;
    int MAX_LOAD_COUNT = 6;    ///< How often one saved game may be loaded.
    int BASE_LEVEL_EXP = 200;  ///< Finishing level L takes this times (L + 1).
    int num_leaderboard_entries = 20;
    HelpVideos chn;
    HelpVideos eng;
};

/// The parameters of the server's `record`. A missing group and a missing or invalid value take the built-in
/// ones, so without a record these are the built-in parameters.
GameParameters read_game_parameters(const Deployment& deployment, const Json& record = {});

}  // namespace varnok
