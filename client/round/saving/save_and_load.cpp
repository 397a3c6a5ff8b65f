#include "client/round/saving/save_and_load.h"

#include "client/round/round.h"
#include "common/files.h"
#include "platform/savefiles/record_file.h"
#include "platform/savefiles/save_files.h"

namespace varnok {
namespace {

using services::SecureAPIClient;

constexpr Bilingual OFFLINE_TITLE{"No Network Connection", "没有连接网络"};
constexpr Bilingual SAVE_FAILED_TITLE{"Cannot Save Game", "无法保存存档"};
constexpr Bilingual SAVE_FAILED{"Unable to save game state.", "无法保存游戏状态。"};

constexpr Bilingual NO_SAVED_GAME{"No saved game state found.", "没有存档资料."};
constexpr Bilingual NOT_SIGNED_IN{"Please log in first.", "请先登入账号."};
constexpr Bilingual VERIFYING{"Verifying saved game state...", "验证存档资料..."};
constexpr Bilingual NO_SERVER_RECORD{"Cannot retrieve saved game state.", "无法获取存档资料."};
constexpr Bilingual MISMATCH{"Game state does not match the saved one.", "存档资料不匹配."};
constexpr Bilingual LOAD_LIMIT_TITLE{"Cannot Load Saved Game", "无法载入存档"};
constexpr Bilingual LOAD_LIMIT{"The saved game state has been loaded {} times, \nand cannot be loaded again.",
                               "存档资料已被载入（{}次），无法再载入。"};

/// The saved game, and the other record that the server may name: the game before a save that the server has
/// not taken, or a save that it may still take. Nothing where a file is missing or unreadable.
struct SavedRecords {
    std::optional<GameState> latest;
    std::optional<GameState> other;
};

std::string record_id(const Json& record) {
    return text_field(record, "game_state_id").value_or("");
}

bool names(const Json& server_state, const std::string& game_state_id) {
    return !game_state_id.empty() && text_field(server_state, "game_state_id") == game_state_id;
}

void drop_other(const platform::SaveFiles& files) {
    std::error_code ignored;
    std::filesystem::remove(files.previous_game_state_path(), ignored);
}

/// Writes `record`, or drops the other record when there is none.
void keep_other(const platform::SaveFiles& files, const Json& record) {
    if (record.is_null()) {
        drop_other(files);
    } else {
        platform::save_record(record, files.previous_game_state_path());
    }
}

bool register_with_server(SecureAPIClient& api, const GameState& game_state) {
    if (api.update_game_state(
            {game_state.game_state_id, 0, std::min(attack_score(game_state), DECK_POINTS)})) {
        return true;
    }
    // Perhaps only the answer was lost. Going back to the old file would then lose both games.
    const std::optional<Json> server_state = api.get_game_state();
    return server_state && names(*server_state, game_state.game_state_id);
}

/// The record to go back to if the server does not take the new one, kept on disk too until it has, so that
/// a crash in the meantime loses neither. Nothing when it cannot be told which record that is.
std::optional<Json> set_aside(const platform::SaveFiles& files, SecureAPIClient& api) {
    const Json latest = files.load_game_state();
    const Json other = platform::load_record(files.previous_game_state_path());
    if (!other.is_null()) {
        const std::optional<Json> server_state = api.get_game_state();
        if (!server_state) return std::nullopt;
        if (!names(*server_state, record_id(latest))) return other;
    }
    keep_other(files, latest);
    return latest;
}

/// One job of the account worker, so that nothing comes between its steps. Throws when a write fails.
bool store(const platform::SaveFiles& files, SecureAPIClient& api, const GameState& game_state) {
    const std::optional<Json> previous = set_aside(files, api);
    if (!previous) return false;
    const Json record = to_record(game_state);
    files.save_game_state(record);
    if (register_with_server(api, game_state)) {
        drop_other(files);
        return true;
    }
    // A server that never answered may take the save yet, so it stays as the other record. The other record
    // holds the previous game, so the two change places, in one step where the file system can; otherwise the
    // new game is kept before the previous one is written back, so that it is on disk whatever stops between.
    if (!exchange_files(files.game_state_path(), files.previous_game_state_path())) {
        keep_other(files, record);
        files.save_game_state(*previous);
    }
    return false;
}

SavedRecords read_saved_records(const platform::SaveFiles& files) {
    return {read_game_state(files.load_game_state()),
            read_game_state(platform::load_record(files.previous_game_state_path()))};
}

/// The record that the server names, if either is.
const GameState* named_record(const Json& server_state, const SavedRecords& saved) {
    for (const std::optional<GameState>* record : {&saved.latest, &saved.other}) {
        if (*record && names(server_state, (*record)->game_state_id)) return &**record;
    }
    return nullptr;
}

/// Makes the other record the saved game, so that the files agree with the server again, and keeps the one
/// that it replaces as the other.
void swap_records(const platform::SaveFiles& files) {
    if (exchange_files(files.game_state_path(), files.previous_game_state_path())) return;
    const Json latest = files.load_game_state();
    files.save_game_state(platform::load_record(files.previous_game_state_path()));
    keep_other(files, latest);
}

bool refuse(Round& round, Bilingual reason) {
    round.display.show_message(round.text(reason));
    return false;
}

/// False once the game has been loaded too often. A count that fails to reach the server stops nothing.
bool count_load(Round& round, Turn& turn, const Json& server_state) {
    const auto load_count =
        std::max<std::int64_t>(0, int_field(server_state, "game_state_load_count").value_or(0));
    const int limit = round.context.game.MAX_LOAD_COUNT;
    APP_LOG(info, "Saved game state has been loaded {} times, max load count is {}.", load_count, limit);
    if (load_count > limit) {
        round.show_warning(round.text(LOAD_LIMIT_TITLE), round.text(LOAD_LIMIT, load_count - 1));
        return false;
    }
    turn.await(round.context.account_worker, [&api = round.context.api_client, load_count] {
        api.update_game_state({.load_count = static_cast<int>(load_count + 1)});
    });
    return true;
}

int attackers_points(const Json& server_state, const GameState& saved) {
    const auto points = int_field(server_state, "game_state_total_score");
    return points && *points >= 0 && *points <= DECK_POINTS ? static_cast<int>(*points) : attack_score(saved);
}

bool start_load_game(Round& round, Turn& turn, const SavedRecords& saved) {
    Context& context = round.context;
    const ui::Owner sign_in = context.sign_in;
    const std::optional<Json> server_state =
        turn.await(context.account_worker, [&api = context.api_client] { return api.get_game_state(); });

    if (!sign_in.alive()) return refuse(round, NOT_SIGNED_IN);
    if (!server_state) return refuse(round, NO_SERVER_RECORD);
    const GameState* const saved_state = named_record(*server_state, saved);
    if (!saved_state) return refuse(round, MISMATCH);
    if (saved.other && saved_state == &*saved.other)
        turn.await(context.account_worker, [files = context.files] { swap_records(files); });
    if (!count_load(round, turn, *server_state)) return false;

    round.state = RoundState(*saved_state, attackers_points(*server_state, *saved_state));
    return true;
}

}  // namespace

void save_game(Round& round, Turn& turn, const GameState& game_state) {
    if (!round.is_connected(turn)) {
        round.show_warning(round.text(OFFLINE_TITLE), round.text(SAVE_FAILED));
        return;
    }
    APP_LOG(info, "Saving game state locally");
    const bool is_saved = turn.await(round.context.account_worker,
                                     [files = round.context.files, &api = round.context.api_client,
                                      game_state] { return store(files, api, game_state); });
    if (!is_saved) round.show_warning(round.text(SAVE_FAILED_TITLE), round.text(SAVE_FAILED));
}

bool restore_saved_game(Round& round, Turn& turn) {
    const SavedRecords saved = read_saved_records(round.context.files);
    if (!saved.latest && !saved.other) return refuse(round, NO_SAVED_GAME);
    if (!round.context.account.IS_LOGGED_IN) return refuse(round, NOT_SIGNED_IN);

    round.display.show_message(round.text(VERIFYING));
    turn.pause(0.1);
    return start_load_game(round, turn, saved);
}

}  // namespace varnok
