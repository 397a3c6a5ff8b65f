/*
 * Builds the strip across the top of the table and stores pointers to its widgets in the
 * GameScreen, through which the renderer later changes icons, captions and button states. The grid
 * has to be created first, because each column is added to table.top_bar. Cells are filled in the
 * order of the calls, so moving a call moves its column on the screen.
 */
#include "client/table/layout/regions.h"
#include "client/table/layout/table_style.h"

namespace varnok {
namespace {

constexpr double STATUS_BOX_WIDTH = 0.06;
// A column holds two of these: a caption, and below it a picture or a text.
constexpr ui::SizeHint STATUS_ROW{1, 0.5};
// Two of these take 0.45 + 0.45 = 0.9 of a column's height.
constexpr ui::SizeHint BUTTON_ROW{1, 0.45};

// The width is a share of the bar, and the height is all of it.
ui::BoxLayout* add_column(GameScreen& table, double width) {
    return &table.top_bar->add<ui::BoxLayout>(
        {.size_hint = {width, 1}, .orientation = ui::VERTICAL, .spacing = table_gap(table.context.metrics)});
}

void add_status_boxes(GameScreen& table) {
    const State& state = table.context;
    const auto add_caption = [&](ui::Widget& box, const std::string& text) {
        return &box.add<ui::RoundedLabel>(themed_plate(state, text, STATUS_ROW));
    };
    // Both icons start from the empty picture, until the renderer sets a source for the called
    // suit and the trump.
    const ui::ImageOptions blank_icon{
        .size_hint = STATUS_ROW, .pos_hint = ui::CENTERED, .source = state.resources.EMPTY_IMAGE};

    table.called_box = add_column(table, STATUS_BOX_WIDTH);
    table.called_label = add_caption(*table.called_box, state.texts.call_label_text);
    table.called_img = &table.called_box->add<ui::Image>(blank_icon);

    table.trump_box = add_column(table, STATUS_BOX_WIDTH);
    table.trump_label = add_caption(*table.trump_box, state.texts.trump_label_text);
    table.trump_img = &table.trump_box->add<ui::Image>(blank_icon);

    table.score_box = add_column(table, STATUS_BOX_WIDTH);
    table.score_label = add_caption(*table.score_box, state.texts.score_label_text);
    // Stays empty until TableRenderer::set_score has points to show.
    table.score_label_2 = &table.score_box->add<ui::Label>(themed_label(state, "", STATUS_ROW));
}

void add_help_box(GameScreen& table) {
    const State& state = table.context;
    table.help_box = add_column(table, STATUS_BOX_WIDTH);
    table.help_button = &add_button(*table.help_box, state, BUTTON_ROW,
                                    {state.texts.help_label_text, table.actions.open_help_popup, 2});
    table.help_label = &table.help_box->add<ui::Label>(themed_label(state, "", BUTTON_ROW));
}

void add_game_buttons(GameScreen& table) {
    const Texts& texts = table.context.texts;
    const TableActions& actions = table.actions;
    // Read once, while the bar is built, so a login or logout afterwards does not by itself change
    // the captions and disabled states chosen here.
    const bool signed_out = !table.context.account.IS_LOGGED_IN;
    const auto add = [&](ui::Widget* box, const ButtonSpec& button) {
        return &add_button(*box, table.context, BUTTON_ROW, button);
    };

    table.new_box = add_column(table, 0.075);
    table.new_button = add(table.new_box, {texts.new_button_text, actions.start_new_game, 10});
    table.load_button = add(table.new_box, {texts.load_button_text, actions.load_game, 10, signed_out});

    table.save_box = add_column(table, 0.075);
    // Starts disabled whatever the login state, as the history button does; the renderer's
    // set_button_enabled can switch both on.
    table.save_button = add(table.save_box, {texts.save_button_text, actions.save_game_state_local, 2, true});
    table.settings_button = add(table.save_box, {texts.settings_button_text, actions.open_settings_popup, 2});

    table.history_box = add_column(table, 0.1);
    table.history_button =
        add(table.history_box, {texts.history_button_text, actions.show_trick_history, 5, true});
    table.language_button =
        add(table.history_box, {texts.language_button_text, actions.change_gui_language, 3});

    // Only the caption follows the login state: the button runs open_login_popup in either case.
    const std::string& login_text = signed_out ? texts.login_button_text : texts.logout_button_text;
    table.login_box = add_column(table, 0.1);
    table.login_button = add(table.login_box, {login_text, actions.open_login_popup, 5});
    table.dashboard_button =
        add(table.login_box, {texts.dashboard_button_text, actions.initialize_dashboard, 5, signed_out});
}

}  // namespace

void add_top_bar(GameScreen& table) {
    const double gap = table_gap(table.context.metrics);
    // The columns must match what is added below: three status boxes, the help box, a spacer, the
    // seat panel, a second spacer and four button boxes make 3 + 1 + 1 + 1 + 1 + 4 = 11.
    table.top_bar = &table.add<ui::GridLayout>(
        {.size_hint = {1, 0.15}, .pos_hint = {.top = 1}, .cols = 11, .spacing = gap, .padding = gap});

    add_status_boxes(table);
    add_help_box(table);
    add_spacer(*table.top_bar, {0.2, 1});
    add_seat_panel(table, *table.top_bar, 2);
    add_spacer(*table.top_bar, {ui::NONE, 1});
    add_game_buttons(table);
}

}  // namespace varnok
