/*
 * Brings the server's profile into the local settings and records, and sends corrections back.
 * Language, avatar and nickname are adopted in turn and then saved together, while the records
 * only replace those in memory. Updates to the server run on the account worker, so local values
 * change without waiting for a reply.
 */
#include "client/state/profile_sync.h"

#include "client/state/gui_language.h"
#include "client/state/web_address.h"
#include "common/log.h"
#include "common/text.h"

namespace varnok {
namespace {

void adopt_language(Context& context, const Json& profile) {
    // Anything other than the Chinese code, a missing language included, selects English.
    const bool is_chinese = text_field(profile, "language") == language_code(Language::CHN);
    const Language language = is_chinese ? Language::CHN : Language::ENG;
    context.settings.params.language = language;
    // The record was already set above, because it can differ from the language in force. Only a
    // change of the latter needs the texts reloaded and the hook called.
    if (language == context.language()) return;
    load_language(context, language, /*is_initialization=*/true);
    context.hooks.on_language_changed();
}

std::string file_name_of(std::string path) {
    // Some stored Windows paths had the "\a" of "\avatar_1.png" read as an escape.
    if (contains(path, "\\")) path = replace_all(path, "\a", "\\a");
    // Without a separator `find_last_of` returns npos, and npos + 1 wraps to 0, so a bare file
    // name comes back whole. A path that ends in a separator gives an empty name.
    return path.substr(path.find_last_of("\\/") + 1);
}

void send_avatar(Context& context, const std::string& avatar) {
    send_profile_settings(context, {.avatar = avatar});
    APP_LOG(info, "Updating profile avatar to: {}", avatar);
}

void adopt_avatar(Context& context, const Json& profile) {
    std::string& own_avatar = context.settings.params.avatar_files[0];
    std::string avatar = text_field(profile, "avatar").value_or("");
    if (avatar.empty()) {
        avatar = own_avatar;
        send_avatar(context, avatar);
    } else {
        APP_LOG(info, "Updating local params with avatar file: {}", avatar);
    }

    // The name differs from the avatar only if there is a separator or a repaired escape.
    // "C:\pics\avatar_3.png" becomes "avatar_3.png"; web addresses contain slashes too and must be
    // left whole.
    if (const std::string name = file_name_of(avatar); name != avatar && !is_web_address(avatar)) {
        avatar = name.empty() ? avatar_files_default()[0] : name;
        send_avatar(context, avatar);
    }
    own_avatar = avatar;
    // Cleared last, since the calls to `send_avatar` above still compare against it.
    context.account.superseded_avatar.clear();
}

}  // namespace

bool has_profile(const std::optional<Json>& profile) {
    return profile && profile->is_object() && !profile->empty();
}

void update_local_params(Context& context, const std::optional<Json>& profile_data) {
    if (!has_profile(profile_data)) return;
    adopt_language(context, *profile_data);
    adopt_avatar(context, *profile_data);
    // A profile without a nickname in text keeps the local one, which the table and the saved game need.
    if (const auto nickname = text_field(*profile_data, "nickname"))
        context.settings.params.nickname = *nickname;
    save_params(context.files, context.settings.params);
}

void update_local_records(AccountState& account, const std::optional<Json>& profile_data) {
    if (has_profile(profile_data)) account.player_records = records_from_profile(*profile_data);
}

void send_profile_settings(Context& context, services::ProfileSettings settings) {
    // An avatar equal to the superseded one is blanked, while the other settings in the same
    // request still go out.
    if (settings.avatar == context.account.superseded_avatar) settings.avatar.clear();
    // The job owns its copy of the settings but refers to the API client, which must therefore
    // outlive the queued work.
    context.account_worker.run([&api = context.api_client, settings = std::move(settings)] {
        api.update_profile_settings(settings);
    });
}

}  // namespace varnok
