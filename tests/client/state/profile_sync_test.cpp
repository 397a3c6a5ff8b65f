#include "client/state/profile_sync.h"

#include "client/state/avatars.h"
#include "client/state/gui_language.h"
#include "tests/support/client/test_context.h"
#include "widgets/scene/image.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ProfileSync : public test::OnlineContextTest {
protected:
    ProfileSync() {
        const test::Account ada = server.create_account();
        context.token_manager.save_tokens(ada.access_token, ada.refresh_token);
    }

    /// The profile updates since the last call.
    std::vector<Json> updates_sent() {
        time.settle();
        std::vector<Json> bodies;
        for (const auto& request : server.requests("/api/profile/update/")) bodies.push_back(request.json());
        server.clear_requests();
        return bodies;
    }
};

TEST_F(ProfileSync, AnAvatarBecomesAWebAddressOrABareName) {
    const struct {
        std::string offered, taken;
        bool is_sent_back;
    } cases[] = {
        {"avatar_3.png", "avatar_3.png", false},
        {"", "avatar_3.png", true},
        {"https://site.test/a/b.png", "https://site.test/a/b.png", false},
        {"/home/ada/avatar_4.png", "avatar_4.png", true},
        {"C:\\pictures\avatar_5.png", "avatar_5.png", true},
        {"http/../../secret.png", "secret.png", true},
        {"folder/", "avatar_47.png", true},
    };
    for (const auto& [offered, taken, is_sent_back] : cases) {
        update_local_params(context, Json{{"avatar", offered}});
        EXPECT_EQ(context.files.load_params()["avatar_files"][0], taken) << offered;
        EXPECT_EQ(updates_sent(), std::vector<Json>(is_sent_back, Json{{"avatar", taken}})) << offered;
    }
    EXPECT_EQ(context.settings.params.nickname, "Player");
}

TEST_F(ProfileSync, TheProfilesLanguageSwitchesEverythingAndIsNotSentBack) {
    context.account.IS_LOGGED_IN = true;
    const Texts english = context.texts;
    testing::MockFunction<void()> on_language_changed;
    context.hooks.on_language_changed = on_language_changed.AsStdFunction();
    EXPECT_CALL(on_language_changed, Call).Times(1);

    for (const Json& profile : {Json{{"language", "zh-hans"}, {"avatar", "a.png"}}, Json::object()})
        update_local_params(context, profile);
    EXPECT_EQ(context.settings.preferred_language(), "zh-hans");
    EXPECT_EQ(context.files.load_params()["language"], "CHN");
    EXPECT_NE(context.texts.no_call_message, english.no_call_message);
    EXPECT_NE(context.texts.new_button_text, english.new_button_text);
    EXPECT_THAT(updates_sent(), IsEmpty());
}

TEST_F(ProfileSync, TheProfilesNicknameIsTakenAsItIsAndAMissingOneKeepsTheLocal) {
    for (const auto& [profile, nickname] : {std::pair{Json{{"nickname", "Ada"}}, "Ada"},
                                            {Json{{"nickname", 7}}, "Ada"},
                                            {Json{{"avatar", "a.png"}}, "Ada"},
                                            {Json{{"nickname", ""}}, ""}}) {
        update_local_params(context, profile);
        EXPECT_EQ(context.settings.params.nickname, nickname) << profile.dump();
        EXPECT_EQ(context.files.load_params()["nickname"], nickname);
    }
}

TEST_F(ProfileSync, AChosenLanguageIsSentOnlyWhenSignedInAndOnline) {
    set_gui_language(context, Language::CHN);
    EXPECT_THAT(updates_sent(), IsEmpty());

    context.account.IS_LOGGED_IN = true;
    set_gui_language(context, Language::ENG);
    EXPECT_THAT(updates_sent(), ElementsAre(Json{{"language", "en"}}));

    context.deployment.probe.port = 1;
    set_gui_language(context, Language::CHN);
    EXPECT_THAT(updates_sent(), IsEmpty());
    EXPECT_EQ(context.language(), Language::CHN);
}

TEST_F(ProfileSync, AnAvatarNeverLeavesItsFolderAndIsFetchedWithoutTheToken) {
    const Resources& resources = context.resources;
    EXPECT_EQ(avatar_source(resources, "avatar_3.png", 1), resources.avatar_path / "avatar_3.png");
    for (const std::string entry : {"../images/icon.png", "HTTP://x/../../images/icon.png", "..", "",
                                    "gone.png", resources.icon_file.c_str()})
        EXPECT_EQ(avatar_source(resources, entry, 1), resources.avatar_path / "avatar_22.png") << entry;

    const std::string url = avatar_source(resources, server.base_url() + "/own.png", 0);
    const auto fetch = avatar_fetcher(context).fetch;
    server.inject({.path = "/own.png", .status = 200, .body = "picture"});
    server.inject({.path = "/own.png", .status = 200, .body = std::string(9 << 20, 'x')});
    EXPECT_EQ(fetch(url, {}), "picture");
    EXPECT_FALSE(fetch(url, {})) << "too large";
    EXPECT_FALSE(fetch(url, {})) << "not found";
    EXPECT_EQ(server.requests("/own.png").at(0).header("Authorization"), std::nullopt);
}

}  // namespace
}  // namespace varnok
