#include "client/state/game_parameters.h"

#include <fmt/format.h>

#include "client/state/web_address.h"

namespace varnok {
namespace {

constexpr int MAX_COUNT = 1000;
constexpr int MAX_EXP = 1'000'000;

Json built_in_videos(const Deployment& deployment, std::string_view language) {
    Json links;
    for (const char* key : {"demo_1", "demo_2", "demo_3", "demo_4", "more"})
        links[key] = fmt::format("{}/{}/{}", deployment.video_base, language, key);
    return links;
}

Json built_in_record(const Deployment& deployment) {
    const GameParameters start;
    const std::string& site = deployment.SITE_BASE_URL;
    const std::string socket_site = site.starts_with("http") ? "ws" + site.substr(4) : site;
    return {
        {"game",
         {{"max_rooms", 200},
          {"reconnect_grace_seconds", 90},
          {"max_load_count_premium", start.MAX_LOAD_COUNT},
          {"num_tricks_to_show_premium", start.NUM_TRICKS_TO_SHOW},
          {"base_level_exp", start.BASE_LEVEL_EXP},
          {"exp_bonus_premium", start.EXP_BONUS}}},
        {"network", {{"web_base", site}, {"ws_base", socket_site + "/ws"}}},
        {"ui",
         {{"banner_text_en", "Welcome to Varnok v1.0!"},
          {"banner_text_zh", "欢迎使用Varnok v1.0！"},
          {"num_leaderboard_entries", start.num_leaderboard_entries}}},
        {"video", {{"chn", built_in_videos(deployment, "chn")}, {"eng", built_in_videos(deployment, "eng")}}},
    };
}

void take_number(int& value, const Json& group, std::string_view key, int min, int max) {
    const auto offered = int_field(group, key);
    if (offered && min <= *offered && *offered <= max) value = static_cast<int>(*offered);
}

HelpVideos read_videos(const Json& offered, const Json& built_in) {
    const auto link = [&](std::string_view key) {
        const std::string address = text_field(offered, key).value_or("");
        return is_web_address(address) ? address : to_text(field(built_in, key));
    };
    return {.demos = {link("demo_1"), link("demo_2"), link("demo_3"), link("demo_4")}, .more = link("more")};
}

}  // namespace

GameParameters read_game_parameters(const Deployment& deployment, const Json& record) {
    const Json built_in = built_in_record(deployment);
    GameParameters parameters;
    parameters.game_params = record.is_object() ? record : Json::object();
    for (const auto& [name, group] : built_in.items())
        if (!field(record, name).is_object()) parameters.game_params[name] = group;

    const Json& game = field(record, "game");
    take_number(parameters.EXP_ADDITIONAL_MAX, game, "exp_additional_max", 0, MAX_EXP);
    take_number(parameters.NUM_TRICKS_TO_SHOW, game, "num_tricks_to_show_premium", 1, MAX_COUNT);
    take_number(parameters.EXP_BONUS, game, "exp_bonus_premium", 0, MAX_EXP);
    take_number(parameters.MAX_LOAD_COUNT, game, "max_load_count_premium", 0, MAX_COUNT);
    take_number(parameters.BASE_LEVEL_EXP, game, "base_level_exp", 1, MAX_EXP);
    take_number(parameters.num_leaderboard_entries, field(record, "ui"), "num_leaderboard_entries", 1,
                MAX_COUNT);
    parameters.num_tricks_chosen = parameters.NUM_TRICKS_TO_SHOW;

    const Json& video = field(record, "video");
    parameters.chn = read_videos(field(video, "chn"), built_in["video"]["chn"]);
    parameters.eng = read_videos(field(video, "eng"), built_in["video"]["eng"]);
    return parameters;
}

}  // namespace varnok
