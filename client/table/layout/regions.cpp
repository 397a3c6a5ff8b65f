/*
 * Builds the table's regions from rows of cells and free boxes, and stores pointers to the widgets
 * in the `GameScreen`, whose update methods work through them. `build_table` runs the steps in
 * order: first the regions, then the list of captions with their resize handlers, and finally the
 * first message, avatars and names, which need the finished widgets.
 */
#include "client/table/layout/regions.h"

#include "client/table/cards/card_images.h"
#include "client/table/cards/card_places.h"
#include "client/table/layout/table_style.h"
#include "widgets/tapguard/tapguard.h"

namespace varnok {
namespace {

constexpr double ACTION_INTERVAL = 0.5;

/// A row of `cols` cells across the table.
ui::GridLayout& add_row(GameScreen& table, int cols, ui::SizeHint size_hint, const ui::PosHint& pos_hint) {
    // One gap serves as both padding and spacing. `hand_end` in the card places relies on this: it
    // measures the bottom bar's padding and uses it as the space before the player's panel.
    const double gap = table_gap(table.context.metrics);
    return table.add<ui::GridLayout>(
        {.size_hint = size_hint, .pos_hint = pos_hint, .cols = cols, .spacing = gap, .padding = gap});
}

// For seats 2 and 0, whose boxes hang on the table itself and not in a row.
void add_free_trick_box(GameScreen& table, rules::Seat seat, const ui::PosHint& pos_hint) {
    table.player_trick_box[seat] =
        &table.add<ui::FloatLayout>({.size_hint = {0.3, 0.2 * CARD_DISPLAY_SCALE}, .pos_hint = pos_hint});
}

void add_middle_row(GameScreen& table) {
    // The cells fill from left to right in the order of the calls below: spacer, seat 3 and its
    // play, the middle box, seat 1's play and panel, spacer. Reordering the calls would move the
    // seats.
    auto& row = add_row(table, 7, {1, 0.45}, {.x = 0, .y = 0.4});
    add_spacer(row, {0.02, 1});
    add_seat_panel(table, row, 3);
    table.player_trick_box[3] = &row.add<ui::FloatLayout>({.size_hint = {0.1, 1}});
    table.bottom_card_box = &row.add<ui::FloatLayout>({.size_hint = {0.3, 1}});
    table.player_trick_box[1] = &row.add<ui::FloatLayout>({.size_hint = {0.1, 1}});
    add_seat_panel(table, row, 1);
    add_spacer(row, {0.05, 1});

    // The table keeps its own share of the image, so the picture survives being taken out of the
    // box.
    table.deck_img = make_card_image(table.context.resources.CARD_BACK, deck_place(table.context.metrics));
    table.bottom_card_box->add_widget(table.deck_img);
}

void add_message_bar(GameScreen& table) {
    table.message_bar = &add_row(table, 3, {1, ui::NONE}, {.center_x = 0.5, .y = 0.295});
    // The row was made without a height hint, so its height is set by hand here and again in
    // `update_ui`.
    table.message_bar->set_height(message_bar_height(table.context.metrics));
    ui::LabelOptions line = themed_label(table.context, "", {0.4, 1});
    line.bold = true;

    // Equal spacers on both sides keep the message centred: 0.3 + 0.4 + 0.3 fills the row.
    add_spacer(*table.message_bar, {0.3, 1});
    table.message_label = &table.message_bar->add<ui::Label>(line);
    add_spacer(*table.message_bar, {0.3, 1});
}

ui::ImageButton& add_calling_button(GameScreen& table, rules::Suit suit) {
    auto& button = table.calling_layout->add<ui::ImageButton>(
        {.size_hint = {0.06, 1}, .source = suit_icon(table.context.resources, suit), .disabled = true});
    // The action is looked up at the press, so one assigned after the table is built still takes
    // effect. The suit is captured by value because the parameter ends with this call.
    ui::bind_debounced_once(
        button.on_release, [&table, suit] { table.actions.calling_trump(suit); }, ACTION_INTERVAL);
    return button;
}

void add_calling_row(GameScreen& table) {
    // Ten columns leave six for the suits beside the four action buttons. The buttons of this row
    // begin disabled.
    table.calling_layout = &add_row(table, 10, {0.6, 0.06}, {.center_x = 0.5, .y = 0.25});
    for (std::size_t index = 0; index < rules::CALLING_SUITS.size(); ++index) {
        table.calling_buttons[index] = &add_calling_button(table, rules::CALLING_SUITS[index]);
    }

    const Texts& texts = table.context.texts;
    const auto add = [&](double width, const std::string& text, const TableActions::Action& action) {
        return &add_button(
            *table.calling_layout, table.context, {width, 1},
            {.text = text, .action = action, .min_interval = ACTION_INTERVAL, .disabled = true});
    };
    table.reselect_button = add(0.2, texts.reselect_button_text, table.actions.reselect_cards);
    table.assign_button = add(0.2, texts.assign_button_text, table.actions.confirm_assign);
    table.play_button = add(0.2, texts.play_button_text, table.actions.confirm_play);
    table.auto_play_button = add(0.25, texts.auto_button_text, table.actions.auto_play_toggle);
}

void add_bottom_bar(GameScreen& table) {
    table.bottom_bar = &add_row(table, 4, {1, 0.2}, {.center_x = 0.5, .center_y = 0.1});
    // The hand must be the first cell, since its distance from the bar's edge is what `hand_end`
    // takes for the padding.
    table.hand_layout = &table.bottom_bar->add<ui::FloatLayout>({.size_hint = {0.75, 1}});
    add_spacer(*table.bottom_bar, {0.35, 1});
    add_seat_panel(table, *table.bottom_bar, 0);
}

}  // namespace

void build_table(GameScreen& table) {
    table.create_records_widgets(table.context);
    add_top_bar(table);
    add_free_trick_box(table, 2, {.center_x = 0.5, .y = 0.9});
    add_middle_row(table);
    add_free_trick_box(table, 0, {.center_x = 0.5, .center_y = 0.35});
    add_message_bar(table);
    add_calling_row(table);
    add_bottom_bar(table);

    // Copies the pointers as they stand, so the regions must exist by now. A caption left out here
    // is not refitted when the language, the font size or its own geometry changes.
    table.translatable_widgets = {
        table.called_label,    table.trump_label,     table.score_label,  table.help_button,
        table.new_button,      table.load_button,     table.save_button,  table.settings_button,
        table.history_button,  table.language_button, table.login_button, table.dashboard_button,
        table.reselect_button, table.assign_button,   table.play_button,  table.auto_play_button,
    };

    for (ui::Label* caption : table.translatable_widgets) {
        // Unlike `keep_fitted`, this reads the font size from the metrics at each call, so a
        // caption follows later changes of it.
        caption->on_geometry.connect([&table, caption] { table.fit_caption(*caption); });
    }

    // Has to follow `add_message_bar`, as `show_message` does nothing without its label.
    table.show_message(table.context.notices.first_message());
    // Seat 0 is left to the next call, which sets its avatar along with the names and titles.
    for (rules::Seat seat = 1; seat < rules::SEAT_COUNT; ++seat) table.update_avatar(seat);
    table.update_player_local_display();
}

}  // namespace varnok
