#include <gmock/gmock.h>

#include "client/state/calendar.h"
#include "client/state/state.h"
#include "common/files.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/main/sandbox.h"

namespace varnok {
namespace {

using platform::Platform;
using testing::ElementsAre;
using testing::HasSubstr;

class StoredRecords : public testing::Test {
protected:
    const platform::SaveFiles files;
    const Resources resources{.finder = platform::Resources(), .bgmusic_path = "/music"};
};

TEST_F(StoredRecords, DefaultSettingsAreSavedAtTheFirstStart) {
    EXPECT_TRUE(load_settings(files, resources).IS_FIRST_TIME_RUN);
    EXPECT_EQ(files.load_params(), Json::parse(R"({
        "first_time_run": true, "language": "ENG", "background_theme": "Afternoon",
        "avatar_files": ["avatar_47.png", "avatar_22.png", "avatar_48.png", "avatar_26.png"],
        "nickname": "Player", "music_file": "/music/bg_music.ogg", "music_on": false, "sound_effect_on": true})"));
}

TEST_F(StoredRecords, SettingsSurviveARestartAndComeIntoForce) {
    const Params saved{false,    Language::CHN, "Night", {"a", "b", "c", "d"}, "小明",
                       "/x.mp3", true,          false,   {{"new", 1}}};
    ASSERT_TRUE(save_params(files, saved));

    const Settings settings = load_settings(files, resources);
    EXPECT_EQ(settings.params, saved);
    EXPECT_EQ(settings.preferred_language(), "zh-hans");
    EXPECT_EQ(std::tuple(settings.IS_FIRST_TIME_RUN, settings.background_theme, settings.music_file,
                         settings.music_on, settings.sound_effect_on),
              std::tuple(false, "Night", "/x.mp3", true, false));
}

TEST_F(StoredRecords, ANicknameIsKeptAsStoredAndOnlyAMissingOrUnusableOneIsTheDefault) {
    for (const auto& [stored, loaded] : {std::pair<Json, std::string>{"", ""},
                                         {" ", " "},
                                         {"player", "player"},
                                         {nullptr, "Player"},
                                         {7, "Player"}}) {
        files.save_params({{"nickname", stored}});
        EXPECT_EQ(load_settings(files, resources).params.nickname, loaded) << stored;
    }
    files.save_params(Json::object());
    EXPECT_EQ(load_settings(files, resources).params.nickname, "Player");
}

TEST_F(StoredRecords, UnusableSettingsTakeTheirDefaultsValueByValueWithoutARewrite) {
    const Json stored =
        Json::parse(R"({"language": "FRA", "nickname": null, "music_on": true, "music_file": 3,
                                        "background_theme": "Dusk", "avatar_files": ["", "own.png", 7]})");
    files.save_params(stored);

    Params expected = params_default(resources);
    expected.music_on = true;
    expected.background_theme = "Dusk";
    expected.avatar_files[1] = "own.png";
    EXPECT_EQ(load_settings(files, resources).params, expected);
    EXPECT_EQ(theme_or_default("Dusk").name, "Afternoon");
    EXPECT_EQ(files.load_params(), stored);
}

TEST_F(StoredRecords, AFailedSaveIsLoggedAndTheGameGoesOn) {
    create_directories(files.params_path());
    create_directories(files.meta_data_path());
    const test::LogCapture log;

    EXPECT_FALSE(save_params(files, load_settings(files, resources).params));
    EXPECT_EQ(load_installation(files, "1.0", Platform::Linux).INSTALL_ID.size(), 36);
    EXPECT_THAT(log.text(), HasSubstr("Failed to save params"));
    EXPECT_THAT(log.text(), HasSubstr("Failed to save the installation record"));
}

TEST_F(StoredRecords, TheInstallationKeepsItsIdentityAndIsWrittenOnlyWhenItChanges) {
    const Installation first = load_installation(files, "1.0", Platform::Linux);
    EXPECT_THAT(first.INSTALL_ID,
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f-]{16}"));
    Json expected{{"install_id", first.INSTALL_ID},
                  {"first_seen", iso_date(today_utc())},
                  {"app_version", "1.0"},
                  {"platform", "linux"}};
    EXPECT_EQ(files.load_install_meta(), expected);

    expected.update({{"first_seen", "2020-01-02"}, {"channel", "beta"}});
    files.save_install_meta(expected);
    last_write_time(files.meta_data_path(), {});
    const auto written = last_write_time(files.meta_data_path());
    EXPECT_EQ(load_installation(files, "1.0", Platform::Linux).install_meta, expected);
    EXPECT_EQ(last_write_time(files.meta_data_path()), written);

    load_installation(files, "1.1", Platform::MacOS);
    expected.update({{"app_version", "1.1"}, {"platform", "macosx"}});
    EXPECT_EQ(files.load_install_meta(), expected);
}

TEST_F(StoredRecords, ADamagedInstallationIsMadeAnewOnce) {
    for (const Json& damaged : {Json("text"), Json::array({1}), Json{{"install_id", 7}}}) {
        files.save_install_meta(damaged);
        const Installation renewed = load_installation(files, "1.0", Platform::Linux);
        EXPECT_EQ(renewed.install_meta.size(), 4) << damaged;
        EXPECT_EQ(load_installation(files, "1.0", Platform::Linux).INSTALL_ID, renewed.INSTALL_ID) << damaged;
    }
}

TEST(Texts, OnlyAnInitialisingLoadSetsTheCaptionsAndABadFileChangesNothing) {
    State state = load_state();
    const Texts english = state.texts;
    load_texts(state.texts, state.resources.language_file_chn, false);
    EXPECT_NE(state.texts.play_message_6, english.play_message_6);
    EXPECT_EQ(state.texts.new_button_text, english.new_button_text);

    Json incomplete = Json::parse(*read_file(state.resources.language_file_eng));
    incomplete.erase("play_message_6");
    test::write_file(test::home_dir() / "texts.json", incomplete.dump());
    EXPECT_THAT([&] { load_texts(state.texts, test::home_dir() / "texts.json", true); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("play_message_6")));
    EXPECT_NE(state.texts.play_message_5, english.play_message_5);
}

TEST(Texts, ATitleLevelWithoutATitleTakesTheNearest) {
    const Texts texts{.player_level_titles = {"low", "middle", "high"}};
    EXPECT_THAT((std::array{texts.title_name(-1), texts.title_name(1), texts.title_name(1LL << 40)}),
                ElementsAre("low", "middle", "high"));
}

}  // namespace
}  // namespace varnok
