#pragma once

#include "client/table/single_player_screen.h"
#include "tests/support/app/app_test.h"
#include "widgets/controls/colored_switch.h"
#include "widgets/controls/styled_spinner.h"

namespace varnok::test {

/// The whole application, and the steps of a player in its settings.
class SettingsTest : public AppTest {
protected:
    GameScreen& table() { return app->features.game_app()->root; }
    const std::string& message() { return table().message_label->text(); }

    /// The record as the next start would read it.
    Params saved() { return load_settings(context().files, context().resources).params; }

    /// After a pause, so that no button takes it for a double tap.
    void press(const ui::Widget& widget) {
        time.run_for(3);
        user->click(widget);
    }

    void open_settings() { press(*table().settings_button); }

    ui::TextInput& name_input() { return *user->all<ui::TextInput>().at(0); }
    ui::StyledSpinner& theme_spinner() { return *user->all<ui::StyledSpinner>().at(0); }
    ui::StyledSpinner& avatar_spinner() { return *user->all<ui::StyledSpinner>().at(1); }
    ui::ColoredSwitch& music_switch() { return *user->all<ui::ColoredSwitch>().at(0); }
    ui::ColoredSwitch& effects_switch() { return *user->all<ui::ColoredSwitch>().at(1); }

    void choose(const ui::StyledSpinner& spinner, std::string_view option) {
        time.run_for(0.2);
        user->click(spinner);
        user->click(option);
    }

    /// From now on the settings file cannot be replaced.
    void block_saving() {
        std::filesystem::remove(context().files.params_path());
        std::filesystem::create_directories(context().files.params_path() / "in the way");
    }
};

class OnlineSettingsTest : public WithServer, public SettingsTest {};

}  // namespace varnok::test
