/*
 * Drives the settings popup of a running application through simulated clicks and checks what each
 * way of leaving it does to the table, the sound and the saved record. Theme and avatar choices
 * show on the table at once, while name, music and switches wait in the popup for Apply or
 * Default. The fixture's helpers make the choices, and saved() reads the record anew from disk, so
 * that a value held in memory cannot pass for a stored one. The controls are looked up by position
 * among the widgets shown, so the popup must be open before a helper touches them.
 */
#include <fmt/format.h>

#include "client/settings/theme_switch.h"
#include "common/files.h"
#include "tests/client/settings/settings_test.h"
#include "widgets/scene/file_list.h"

namespace varnok::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Reduces an image's path to its file name, so that comparisons do not depend on the folder it was
// loaded from.
std::string file_of(const ui::Image& image) {
    return fs::path(image.source()).filename();
}

class SettingsPopupTest : public SettingsTest {
protected:
    /// Stands in for the folders of the built-in music and avatars.
    fs::path own_file(const std::string& name, std::string_view content = "OggS") {
        // The folder lies beside the one that holds the settings file, so files put here do not
        // mix with the saved records.
        const fs::path folder = context().files.params_path().parent_path() / "own";
        create_directories(folder);
        atomic_write_bytes(folder / name, content);
        return folder / name;
    }

    void pick_avatar(std::string_view seat, const std::string& file) {
        // Seats are picked one after another, and the pause keeps these clicks from joining the
        // previous Confirm as a double tap.
        time.run_for(1);
        choose(avatar_spinner(), seat);
        // If no button carries the file's name, nothing is clicked here and Confirm goes ahead
        // without a choice; the mistake then shows in shown_avatars().
        for (const auto* button : user->all<ui::ImageButton>()) {
            if (file_of(*button) == file) user->click(*button);
        }
        user->click("Confirm");
    }

    void pick_music(const fs::path& file) {
        // The chooser lists the folder that bgmusic_path names when it opens, so the path is
        // swapped just for that press. It is put back before the file is chosen, because the
        // default music file is still looked up through the resources.
        const fs::path built_in = std::exchange(context().resources.bgmusic_path, file.parent_path());
        press(user->get("Music"));
        context().resources.bgmusic_path = built_in;
        // value() throws when there is no position for the file, which ends the test instead of
        // double-clicking somewhere else.
        user->double_click(
            user->all<ui::FileList>().at(0)->reveal(file.filename().string()).value().center());
    }

    AvatarFiles shown_avatars() {
        AvatarFiles files;
        // Writes through begin() without growing the result, so player_img must not have more
        // entries than AvatarFiles. The index is the seat, with 0 for the player.
        std::ranges::transform(table().player_img, files.begin(),
                               [](auto* image) { return file_of(*image); });
        return files;
    }

    // Compares the theme in the context and one sample of each coloured part, so a theme that is
    // recorded but not painted fails too.
    void expect_in_force(const Theme& theme) {
        SCOPED_TRACE(theme.name);
        EXPECT_EQ(context().theme, theme);
        EXPECT_EQ(app->window.clear_color(), theme.background_color);
        EXPECT_EQ(table().play_button->bg_color_value(), theme.button_color);
        EXPECT_EQ(table().trump_label->color(), theme.bn_text_color);
        EXPECT_EQ(table().player_name_label[3]->color(), theme.window_text_color);
    }

    // Leaves the popup open with nothing applied; the caller ends it with Apply or Close. The
    // switches are toggled, not set, so this counts on a fresh start with music off and effects
    // on, and ends with music on and effects off.
    void change_everything() {
        open_settings();
        user->fill(name_input(), "Grace");
        choose(theme_spinner(), "Night");
        user->click(music_switch());
        user->click(effects_switch());
        pick_avatar("Yourself", AVATARS[0]);
        // Seat 1 is listed as "Player 1" and gets AVATARS[1], which is avatar_11.png.
        for (int seat = 1; seat < 4; ++seat) pick_avatar(fmt::format("Player {}", seat), AVATARS[seat]);
        pick_music(own_file("tune.mp3"));
    }

    // Indexed by seat. The names must be among those the chooser offers, since pick_avatar() finds
    // its button by file name.
    const AvatarFiles AVATARS{"avatar_10.png", "avatar_11.png", "avatar_12.png", "avatar_13.png"};
};

TEST_F(SettingsPopupTest, EveryChoiceSurvivesARestart) {
    start();
    change_everything();
    // Music was switched on and a file was chosen, yet nothing may sound before Apply.
    EXPECT_THAT(audio.events, IsEmpty());
    user->click("Apply");
    EXPECT_EQ(user->top_popup(), nullptr);

    // The first pass looks at the table that is still running, the second at one built from the
    // saved record. A choice that was shown but not stored, or stored but not shown, fails in one
    // of them.
    for (const bool restarted : {false, true}) {
        SCOPED_TRACE(restarted);
        if (restarted) start();
        EXPECT_EQ(table().player_name_label[0]->text(), "Grace");
        expect_in_force(*find_theme("Night"));
        EXPECT_EQ(shown_avatars(), AVATARS);
        // A track goes by its file name without the extension, so tune.mp3 loops as "tune".
        EXPECT_THAT(audio.looping, ElementsAre("tune"));
        EXPECT_FALSE(context().settings.sound_effect_on);

        open_settings();
        EXPECT_EQ(name_input().text(), "Grace");
        EXPECT_EQ(theme_spinner().text(), "Night");
        EXPECT_TRUE(music_switch().active());
        EXPECT_FALSE(effects_switch().active());
    }
}

TEST_F(SettingsPopupTest, CloseKeepsThePreviewsAndSavesNothing) {
    start();
    const Params before = saved();
    change_everything();
    user->click("Close");

    expect_in_force(*find_theme("Night"));
    EXPECT_EQ(shown_avatars(), AVATARS);
    EXPECT_EQ(saved(), before);
    EXPECT_THAT(audio.events, IsEmpty());

    // Applying the reopened popup untouched saves just the theme and avatars that were left on the
    // table. The name, the music file and both switches equal the old record, so Close did drop
    // them.
    open_settings();
    user->click("Apply");
    Params expected = before;
    expected.background_theme = "Night";
    expected.avatar_files = AVATARS;
    EXPECT_EQ(saved(), expected);
}

TEST_F(SettingsPopupTest, DefaultPutsIntoForceWhatItSaves) {
    start();
    // The expectation is the record of the first start with two fields changed: the nickname is
    // empty, as its field will be, and the sound effects are off.
    Params expected = saved();
    expected.nickname = "";
    expected.sound_effect_on = false;
    change_everything();
    user->click("Apply");
    // Apply keeps the saved nickname for an emptied field; Default takes the field as it is.
    open_settings();
    name_input().set_text("");
    user->click("Apply");
    EXPECT_EQ(saved().nickname, "Grace");
    EXPECT_EQ(table().player_name_label[0]->text(), "Grace");

    open_settings();
    name_input().set_text("");
    user->click("Default");
    EXPECT_EQ(saved(), expected);
    EXPECT_EQ(table().player_name_label[0]->text(), "");
    // "Night", other avatars and the looping tune were in force until now, so these checks show
    // that Default reaches the running table and not just the file.
    expect_in_force(*find_theme("Afternoon"));
    EXPECT_EQ(shown_avatars(), avatar_files_default());
    EXPECT_THAT(audio.looping, IsEmpty());

    open_settings();
    // Default left both switches off, so one click each turns them on.
    user->click(music_switch());
    user->click(effects_switch());
    user->click("Apply");
    // The chosen tune was dropped by Default, so the built-in track plays. Effects were off at the
    // earlier Applies, so the single deal sound belongs to this one.
    EXPECT_THAT(audio.looping, ElementsAre("bg_music"));
    EXPECT_EQ(std::ranges::count(audio.events, "play deal"), 1);
}

TEST_F(SettingsPopupTest, ThemesInQuickSuccessionAllTakeEffect) {
    start();
    // Sits at the window's root and not in the table, to show that a theme also colours buttons
    // elsewhere in the window.
    auto& above_the_table = app->window.root().add<ui::RoundedButton>({.size = {1, 1}});
    open_settings();
    for (const Theme& theme : THEMES) {
        choose(theme_spinner(), theme.name);
        expect_in_force(theme);
        EXPECT_EQ(above_the_table.bg_color_value(), theme.button_color);
    }
    // No theme has this name: the last one stays in force, and Apply stores "Night" and not the
    // unknown name.
    on_theme_selected(table(), "Midnight");
    expect_in_force(THEMES.back());
    user->click("Apply");
    EXPECT_EQ(saved().background_theme, "Night");
}

TEST_F(SettingsPopupTest, MusicThatCannotBePlayedKeepsTheOld) {
    start();
    open_settings();
    user->click(music_switch());
    user->click("Apply");

    // The first pass applies a file whose content is no sound, the second a file that vanishes
    // between the choice and Apply. In both the old loop must run on without a stop, and the
    // record must keep the default file.
    for (const bool is_missing : {false, true}) {
        // Emptied so that the message of the previous pass cannot satisfy the check below.
        table().show_message("");
        open_settings();
        const fs::path file = own_file("noise.wav", "not a sound");
        pick_music(file);
        if (is_missing) remove(file);
        user->click("Apply");
        EXPECT_THAT(message(), HasSubstr("cannot be played"));
        EXPECT_THAT(audio.events, ElementsAre("loop bg_music"));
        EXPECT_EQ(saved().music_file, context().resources.default_music_file());
    }

    open_settings();
    // Has the same track name as the built-in file but another path. The stop and second loop show
    // that a change is not judged by the name alone.
    const fs::path namesake = own_file("bg_music.ogg");
    pick_music(namesake);
    user->click("Apply");
    EXPECT_THAT(audio.events, ElementsAre("loop bg_music", "stop bg_music", "loop bg_music"));
    EXPECT_EQ(saved().music_file, namesake);
}

TEST_F(SettingsPopupTest, PlaybackFollowsTheSwitchAfterTheRecordWasReset) {
    start();
    open_settings();
    user->click(music_switch());
    user->click(music_switch());  // A double tap counts once.
    user->click("Apply");
    EXPECT_THAT(audio.looping, ElementsAre("bg_music"));

    // Replaces the record while the music is still looping. Record and switch now both say off, so
    // an Apply that merely compared the two would see no change and leave the music running.
    context().settings.params = params_default(context().resources);
    open_settings();
    EXPECT_FALSE(music_switch().active());
    user->click("Apply");
    EXPECT_THAT(audio.looping, IsEmpty());
}

TEST_F(SettingsPopupTest, WithoutAudioTheStoredSwitchesAreLeftAlone) {
    has_audio_device = false;
    start();
    // Set directly in the record, because the switch cannot be turned on without a device.
    context().settings.params.music_on = true;
    // Dismisses the warning about the missing device, which would otherwise take the clicks.
    user->click("OK");
    open_settings();
    // The switches show off although the record says on, and a click does not change them. Apply
    // must therefore not copy what they show into the record.
    for (const auto* toggle : {&music_switch(), &effects_switch()}) {
        user->click(*toggle);
        EXPECT_FALSE(toggle->active());
    }
    EXPECT_TRUE(user->get("Music").disabled());
    user->click("Apply");
    EXPECT_TRUE(saved().music_on);
    EXPECT_TRUE(saved().sound_effect_on);
}

TEST_F(SettingsPopupTest, AFailedSaveIsReported) {
    start();
    block_saving();
    for (const char* button : {"Apply", "Default"}) {
        // Emptied before each button, so that Default has to report its own failure and cannot
        // pass on the one from Apply.
        table().show_message("");
        open_settings();
        user->click(button);
        EXPECT_THAT(message(), HasSubstr("could not be saved")) << button;
    }
}

TEST_F(SettingsPopupTest, TheAvatarChooserOffersOnlyAvatarsAndCanBeOpenedAgain) {
    start();
    for (const char* name : {"AVATAR_1.JPG", "avatar_2.webp", "photo.png", "avatar_3.gif"}) {
        // The files share one folder, so each pass sets the same path.
        context().resources.avatar_path = own_file(name, "not a picture").parent_path();
    }
    open_settings();
    choose(avatar_spinner(), "Player 2");
    std::vector<std::string> offered;
    for (const auto* button : user->all<ui::ImageButton>()) offered.push_back(file_of(*button));
    // The listing goes by name and not by content: capitals are accepted, while the .webp
    // extension and the name photo.png are left out.
    EXPECT_THAT(offered, ElementsAre("AVATAR_1.JPG", "avatar_3.gif"));
    time.run_for(1);
    // A click in the corner, outside the chooser, gives it up. The spinner falls back to its
    // prompt, so the same player can be chosen again.
    user->click(ui::Point{2, 2});
    EXPECT_EQ(avatar_spinner().text(), "Player ");

    // With folders that do not exist, the choosers still have to open, empty, and Confirm has to
    // cope with no choice.
    context().resources.avatar_path = context().resources.bgmusic_path = "/nowhere";
    choose(avatar_spinner(), "Player 2");
    EXPECT_EQ(user->top_popup()->title(), "Select Avatar");
    EXPECT_THAT(user->all<ui::ImageButton>(), IsEmpty());
    user->click("Confirm");
    user->click("Music");
    EXPECT_EQ(user->top_popup()->title(), "Music");
}

TEST_F(SettingsPopupTest, EveryCaptionFitsInBothLanguages) {
    for (const Language language : {Language::ENG, Language::CHN}) {
        for (const ui::Size size : {ui::Size{800, 600}, ui::Size{1920, 1080}}) {
            save_returning_player(language);
            start();
            user->resize(size);
            open_settings();
            EXPECT_EQ(user->top_popup()->title(), language == Language::CHN ? "游戏设置" : "Game Settings");
            for (const auto* label : user->all<ui::Label>()) {
                // Allows one pixel of excess before a caption counts as too wide for its label.
                EXPECT_LE(label->text_rect().width, label->width() + 1) << label->text();
            }
        }
    }
}

TEST_F(OnlineSettingsTest, ApplyUpdatesTheProfileWithoutWaitingAndDefaultDoesNot) {
    store_sign_in(server.create_account());
    start();
    // Cleared before Default, so that the single request counted at the end also proves that
    // Default sent none.
    server.clear_requests();
    open_settings();
    user->click("Default");

    open_settings();
    user->fill(name_input(), "Grace");
    // The server holds back its answer, so the popup closing and the name being saved below cannot
    // depend on it.
    server.inject({.path = "/api/profile/update/", .hold = true});
    user->click("Apply");
    EXPECT_EQ(user->top_popup(), nullptr);
    EXPECT_EQ(saved().nickname, "Grace");

    // The request must have arrived before the hold is released; settle() then lets the reply be
    // handled.
    ASSERT_TRUE(server.await_requests("/api/profile/update/"));
    server.release();
    time.settle();
    const auto requests = server.requests("/api/profile/update/");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].json(),
              (Json{{"language", "en"}, {"avatar", "avatar_47.png"}, {"nickname", "Grace"}}));
}

}  // namespace
}  // namespace varnok::test
