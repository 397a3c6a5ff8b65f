#include "client/state/gui_language.h"

#include "client/state/context.h"
#include "client/state/profile_sync.h"

namespace varnok {

void load_language(State& state, Language to_language, bool is_initialization) {
    const Resources& resources = state.resources;
    load_texts(state.texts,
               to_language == Language::CHN ? resources.language_file_chn : resources.language_file_eng,
               is_initialization);
    state.settings.language = to_language;
}

void set_gui_language(Context& context, Language to_language, bool is_initialization) {
    load_language(context, to_language, is_initialization);
    if (!context.account.IS_LOGGED_IN) return;
    context.background.run(
        context.sign_in,
        [probe = context.deployment.probe](std::stop_token stop) { return is_connected(probe, stop); },
        [&context](bool online) {
            if (online) send_profile_settings(context, {.language = context.settings.preferred_language()});
        });
}

}  // namespace varnok
