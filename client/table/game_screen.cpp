/*
 * Brings the table's widgets into line with the context's settings, texts, theme and metrics. The
 * update methods read the context afresh and push its values into widgets that `build_table` has
 * named, so they must not run before it. Text is fitted after it is set, and `update_ui` announces
 * a redraw once its own changes are done.
 */
#include "client/table/game_screen.h"

#include "client/state/avatars.h"
#include "client/table/cards/card_places.h"
#include "client/table/layout/fitted_text.h"
#include "client/table/layout/table_style.h"

namespace varnok {

void GameScreen::show_message(const std::string& message) {
    // A message that comes before the label exists is dropped, not kept for later.
    if (!message_label) return;
    message_label->set_text(message);
    fit_message();
}

void GameScreen::update_player_local_display() {
    player_name_label[0]->set_text(context.settings.params.nickname);
    update_avatar(0);
    update_seat_texts();
}

void GameScreen::update_avatar(rules::Seat seat) {
    // `at` throws when the settings hold no entry for this seat.
    const std::string& entry = context.settings.params.avatar_files.at(seat);
    player_img[seat]->set_source(avatar_source(context.resources, entry, seat));
}

void GameScreen::update_seat_texts() {
    const std::string& title = context.texts.title_name(context.account.player_records.current_title_level);
    player_title_label[0]->set_text(title);
    title_value_label->set_text(title);
    // Starts at 1 because seat 0 shows the nickname.
    for (rules::Seat seat = 1; seat < rules::SEAT_COUNT; ++seat) {
        player_name_label[seat]->set_text(context.texts.player_name_text + std::to_string(seat));
    }
    // New wording can change a text's length while its widget keeps its size, so the geometry
    // handlers are not enough.
    for (ui::Label* caption : translatable_widgets) fit_caption(*caption);
}

void GameScreen::update_colors() {
    const Theme& theme = context.theme;
    // Must come first: it also reaches the plain labels, which the next line then gives the colour
    // for text on the background.
    ui::recolor_tree(*this, theme.bn_text_color, theme.button_color);
    for (ui::Label* label : plain_labels()) label->set_color(theme.window_text_color);
}

void GameScreen::update_ui() {
    const TableMetrics& metrics = context.metrics;
    for (ui::Label* caption : translatable_widgets) fit_caption(*caption);
    for (ui::Label* label : plain_labels()) label->set_font_size(metrics.font_size);
    fit_message();
    // The bar has no height hint, so nothing else adapts its height to new metrics.
    message_bar->set_height(message_bar_height(metrics));
    // Changes the size alone; the image's position stays as it was.
    deck_img->set_size(bottom_pile_place(metrics, context.device).size());
    for (rules::Seat seat = 0; seat < rules::SEAT_COUNT; ++seat) place_play(seat);
    // Comes last, so that listeners find the plays already in their new places.
    on_redraw.emit();
}

void GameScreen::fit_caption(ui::Label& caption) const {
    fit_text(caption, context.metrics.font_size, caption.width());
}

void GameScreen::place_play(rules::Seat seat) const {
    const Children& cards = player_trick_box[seat]->children();
    const Fan fan = play_fan(context.metrics, *this, seat, cards.size());
    // Child order is fan order: the first child takes the fan's first place.
    for (std::size_t index = 0; index < cards.size(); ++index) cards[index]->set_rect(fan[index]);
}

void GameScreen::fit_message() const {
    fit_text(*message_label, context.metrics.font_size, context.metrics.window.width);
}

std::vector<ui::Label*> GameScreen::plain_labels() const {
    std::vector<ui::Label*> labels{score_label_2, message_label};
    for (const auto& lines : {player_name_label, player_title_label, player_host_label}) {
        labels.insert(labels.end(), lines.begin(), lines.end());
    }
    return labels;
}

}  // namespace varnok
