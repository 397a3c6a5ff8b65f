/*
 * Lays out the settings popup row by row and carries the changes in its controls to the table. A
 * theme or an avatar goes straight to the table, while the name, the switches and the music path
 * stay in the popup until `on_apply` gathers them into one `Choices`. The controls start from the
 * values in force, which is why `open_settings_popup` brings the switches into line with the
 * record before it builds the popup.
 */
#include "client/settings/settings_popup.h"

#include <algorithm>

#include "client/dialogs/themed_popup.h"
#include "client/settings/choosers.h"
#include "client/settings/saving.h"
#include "client/settings/theme_switch.h"
#include "client/table/game_screen.h"
#include "client/table/layout/table_style.h"
#include "widgets/controls/colored_switch.h"
#include "widgets/controls/styled_spinner.h"

namespace varnok {
namespace {

constexpr Bilingual TITLE{"Game Settings", "游戏设置"};
constexpr Bilingual NICKNAME{"Nickname", "玩家昵称"};
constexpr Bilingual COLOR_THEME{"Color Theme", "颜色主题"};
constexpr Bilingual GAME_MUSIC{"Game Music", "背景音乐"};
constexpr Bilingual SOUND_EFFECTS{"Sound Effects", "游戏音效"};
constexpr Bilingual AVATAR{"Avatar", "选择头像"};
constexpr Bilingual MUSIC{"Music", "选择音乐"};
constexpr Bilingual DEFAULT{"Default", "默认设置"};
constexpr Bilingual APPLY{"Apply", "保存设置"};
constexpr Bilingual CLOSE{"Close", "关闭"};

// The resting caption of the seat selector. It must differ from every seat name, because the
// handler tells "nothing chosen" by this text alone.
constexpr Bilingual NO_SEAT{"Player ", "玩家"};
// The order is the seat number, since the position of the chosen name becomes the seat. Two equal
// names in one language would make the second seat unreachable.
constexpr std::array<Bilingual, rules::SEAT_COUNT> SEAT_NAMES{
    {{"Yourself", "你自己"}, {"Player 1", "玩家 1"}, {"Player 2", "玩家 2"}, {"Player 3", "玩家 3"}}};

// There are six rows and a Close button of the same height, so together they ask for 7 × 0.14 =
// 0.98 of the column. One more row at this height would ask for more than the whole.
constexpr double ROW_HEIGHT = 0.14;
constexpr ui::SizeHint CONTROL{0.35, 1};  ///< At the right of an option's caption.
constexpr ui::SizeHint THIRD{0.3, 1};
constexpr ui::SizeHint HALF{0.5, 1};
constexpr double TAP_INTERVAL = 1;

ui::PopupOptions settings_frame(const State& state) {
    const bool is_phone = state.device.DEVICE_TYPE == DeviceType::phone;
    return themed_frame(state, TITLE(state.language()),
                        is_phone ? ui::SizeHint{0.4, 1} : ui::SizeHint{0.3, 0.7});
}

class SettingsPopup : public ThemedPopup {
public:
    explicit SettingsPopup(GameScreen& table)
        : ThemedPopup(table.context, settings_frame(table.context)), table_(table) {
        add_name_row();
        add_theme_row();
        music_toggle_switch_ = &add_switch_row(GAME_MUSIC, context.settings.music_on);
        sound_effect_toggle_switch_ = &add_switch_row(SOUND_EFFECTS, context.settings.sound_effect_on);
        add_chooser_row();
        add_apply_row();
        add_button(column, tr(CLOSE), [this] { dismiss(); }, /*min_interval=*/0, {0.3, ROW_HEIGHT});
    }

private:
    void add_name_row() {
        ui::Widget& row = add_row();
        add_caption(row, NICKNAME, {0.4, 1});
        name_input_ =
            &row.add<ui::TextInput>(themed_input(context, context.settings.params.nickname, {0.6, 1}));
    }

    void add_theme_row() {
        std::vector<std::string> names;
        // The entries are the theme names themselves, untranslated, because `on_theme_selected`
        // looks the theme up by the text it is given.
        for (const Theme& theme : THEMES) names.emplace_back(theme.name);
        auto& spinner = add_option_row(COLOR_THEME)
                            .add<ui::StyledSpinner>(themed_spinner(context, context.settings.background_theme,
                                                                   std::move(names), CONTROL));
        // Not debounced: the selector would go on to show a theme that is not in force.
        spinner.on_text.connect([this](const std::string& name) { on_theme_selected(table_, name); });
    }

    ui::ColoredSwitch& add_switch_row(const Bilingual& name, bool is_on) {
        // Without audio output the switch shows off and cannot be used, even if the setting is on.
        // That false reading does no harm to the setting, because `apply_settings` skips the
        // switches in the same case.
        auto& toggle = add_option_row(name).add<ui::ColoredSwitch>(
            {.size_hint = CONTROL, .active = is_on && has_audio(), .disabled = !has_audio()});
        ui::bind_debounced_once(
            toggle.on_release, [&toggle] { toggle.set_active(!toggle.active()); }, TAP_INTERVAL);
        return toggle;
    }

    void add_chooser_row() {
        ui::Widget& row = add_row();
        add_caption(row, AVATAR, THIRD);

        std::vector<std::string> seats;
        for (const Bilingual& name : SEAT_NAMES) seats.push_back(tr(name));
        avatar_spinner_ =
            &row.add<ui::StyledSpinner>(themed_spinner(context, tr(NO_SEAT), std::move(seats), THIRD));
        // Going back to the resting caption is not a choice. Without the test that text would be
        // looked up among the seats, not be found, and give the index one past the last seat.
        avatar_spinner_->on_text.connect([this, resting = tr(NO_SEAT)](const std::string& name) {
            if (name != resting) on_seat_selected(name, resting);
        });

        add_button(
            row, tr(MUSIC), [this] { on_music(); }, TAP_INTERVAL, THIRD)
            .set_disabled(!has_audio());
    }

    void add_apply_row() {
        ui::Widget& row = add_row();
        add_button(
            row, tr(DEFAULT), [this] { on_default(); }, TAP_INTERVAL, HALF);
        add_button(
            row, tr(APPLY), [this] { on_apply(); }, TAP_INTERVAL, HALF);
    }

    /// The selector always returns to its `resting` caption, or the same seat could not be chosen again.
    void on_seat_selected(const std::string& name, const std::string& resting) {
        // This runs when the avatar popup closes, by which time the settings popup may be gone
        // too, so it is tied to this popup's lifetime.
        const auto rest = ui::guarded(lifetime(), [this, resting] { avatar_spinner_->set_text(resting); });
        // A choice that comes too soon opens no second avatar popup, but the selector must still
        // go back to its resting caption. That is why the debouncer is asked here and not wrapped
        // around the whole handler.
        if (!seat_choices_.admit()) return rest();
        const std::vector<std::string>& seats = avatar_spinner_->values();
        // The name is looked up in the selector's own entries, so this works in either language:
        // "Player 2" or its Chinese counterpart is at index 2 and gives seat 2.
        select_avatar_popup(table_, static_cast<rules::Seat>(std::ranges::find(seats, name) - seats.begin()),
                            rest);
    }

    void on_music() {
        // The path is only remembered here, and a later pick replaces it. Whether the file can be
        // played turns out at Apply, when `change_music` loads it.
        choose_music(table_, tr(MUSIC), ui::guarded(lifetime(), [this](std::filesystem::path file) {
                         selected_music_ = std::move(file);
                     }));
    }

    void on_default() {
        // The name goes along as it stands in the field, edited or not. The positions of the
        // switches and a music file picked in this popup are dropped.
        default_settings(table_, name_input_->text());
        dismiss();
    }

    void on_apply() {
        // The switches are read from the controls, since flipping one changes nothing else until
        // now. The popup closes even if the music or the save fails; the message then appears on
        // the table.
        apply_settings(table_, {.nickname = name_input_->text(),
                                .music_on = music_toggle_switch_->active(),
                                .sound_effect_on = sound_effect_toggle_switch_->active(),
                                .selected_music = selected_music_});
        dismiss();
    }

    ui::Widget& add_row() {
        return column.add<ui::BoxLayout>(
            {.size_hint = {1, ROW_HEIGHT}, .spacing = context.metrics.spacing() / 2});
    }

    /// A caption and a gap, with room left for one `CONTROL`.
    ui::Widget& add_option_row(const Bilingual& name) {
        ui::Widget& row = add_row();
        // The caption takes 0.55 and the gap 0.1, which leaves 0.35 of the row, the width of
        // `CONTROL`. Change the three together.
        add_caption(row, name, {0.55, 1});
        add_spacer(row, {0.1, 1});
        return row;
    }

    void add_caption(ui::Widget& row, const Bilingual& text, ui::SizeHint size_hint) {
        row.add<ui::RoundedLabel>(themed_plate(context, tr(text), size_hint));
    }

    bool has_audio() const { return !context.device.NO_AUDIO_DRIVER; }

    GameScreen& table_;
    // The pointers to controls do not own them: the rows do. They are filled in while the
    // constructor builds the rows, before any handler can use them.
    ui::TextInput* name_input_ = nullptr;
    ui::ColoredSwitch* music_toggle_switch_ = nullptr;
    ui::ColoredSwitch* sound_effect_toggle_switch_ = nullptr;
    ui::StyledSpinner* avatar_spinner_ = nullptr;
    ui::Debouncer seat_choices_{TAP_INTERVAL};
    // Empty until a file is submitted, and then Apply leaves the music file as it is.
    std::optional<std::filesystem::path> selected_music_;
};

}  // namespace

void open_settings_popup(GameScreen& table) {
    // A sign-out resets the record alone, so the two may have come apart.
    Settings& settings = table.context.settings;
    // Both must be set before the popup is made, because its constructor reads them for the first
    // position of the switches.
    settings.music_on = settings.params.music_on;
    settings.sound_effect_on = settings.params.sound_effect_on;
    ui::make<SettingsPopup>(table)->open(*table.window());
}

}  // namespace varnok
