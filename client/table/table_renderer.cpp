/*
 * Turns the round's drawing requests into changes on the table's widgets: captions, button states,
 * cards, flying card backs and popups. Cards are rebuilt on each show call rather than updated, so
 * a call replaces what its box held. Between calls it remembers the resting height of the hand,
 * which show_hand sets and set_card_raised needs, and a weak pointer to the latest records popup.
 * Requests that concern that popup pass it by once it has closed.
 */
#include "client/table/table_renderer.h"

#include <algorithm>

#include "client/dialogs/warning_popup.h"
#include "client/table/cards/card_images.h"
#include "client/table/cards/card_places.h"
#include "client/table/popups/records_popup.h"
#include "widgets/scene/animation.h"
#include "widgets/tapguard/tapguard.h"

namespace varnok {
namespace {

constexpr double CARD_TAP_INTERVAL = 0.15;

// There is no default case, so compilers that check enum switches can point out a new button left
// unhandled. The auto_play case leaves the switch for the final return, which gives every path a
// result.
ui::RoundedButton* button_of(const TableWidgets& table, TableButton button) {
    switch (button) {
        case TableButton::load: return table.load_button;
        case TableButton::save: return table.save_button;
        case TableButton::history: return table.history_button;
        case TableButton::login: return table.login_button;
        case TableButton::help: return table.help_button;
        case TableButton::reselect: return table.reselect_button;
        case TableButton::assign: return table.assign_button;
        case TableButton::play: return table.play_button;
        case TableButton::auto_play: break;
    }
    return table.auto_play_button;
}

// The fan must have been made for the same number of cards, as card number index goes to place
// number index.
void lay_out(ui::Widget& box, const Resources& resources, const rules::Cards& cards, Facing facing, Fan fan) {
    box.clear_widgets();
    for (std::size_t index = 0; index < cards.size(); ++index) {
        const std::string picture =
            facing == Facing::up ? card_picture(resources, cards[index]) : resources.CARD_BACK.string();
        box.add_widget(make_card_image(picture, fan[index]));
    }
}

/// A card back that is gone when it lands. Nothing ends a flight early.
void fly(GameScreen& table, const ui::Rect& from, const ui::Rect& to, double duration, ui::Easing easing) {
    auto& card = table.add_widget(make_card_image(table.context.resources.CARD_BACK, from));
    // The reference stays good because the card remains a child of the table until this callback
    // removes it.
    const auto animate_complete = [&card] { card.remove_from_parent(); };
    ui::animate(card,
                {.pos = to.pos(), .duration = duration, .easing = easing, .on_complete = animate_complete});
}

}  // namespace

void TableRenderer::set_message(const std::string& text) {
    table_.show_message(text);
}

void TableRenderer::set_button_enabled(TableButton button, bool enabled) {
    button_of(table_, button)->set_disabled(!enabled);
}

void TableRenderer::set_calling_button_enabled(rules::Suit code, bool enabled) {
    // Buttons are stored in the order of CALLING_SUITS, so the third suit there has index 2. A
    // suit that is not in the list gives an index one past its end, which at() refuses with an
    // exception when there is one button per suit.
    const auto index = std::ranges::find(rules::CALLING_SUITS, code) - rules::CALLING_SUITS.begin();
    table_.calling_buttons.at(index)->set_disabled(!enabled);
}

void TableRenderer::set_auto_caption(bool is_auto_play) {
    const Texts& texts = state().texts;
    // The caption names the mode that a press would switch to, not the one in force.
    table_.auto_play_button->set_text(is_auto_play ? texts.manual_button_text : texts.auto_button_text);
}

void TableRenderer::set_seat_label(rules::Seat seat, const std::string& text) {
    table_.player_host_label.at(seat)->set_text(text);
}

void TableRenderer::set_score(std::optional<std::int64_t> points) {
    // No points clears the label, whereas a score of zero shows as "0".
    table_.score_label_2->set_text(points ? std::to_string(*points) : "");
}

void TableRenderer::set_called_icon(std::optional<rules::Suit> suit) {
    table_.called_img->set_source(suit_icon(state().resources, suit));
}

void TableRenderer::set_trump_icon(std::optional<rules::Suit> suit) {
    table_.trump_img->set_source(suit_icon(state().resources, suit));
}

void TableRenderer::show_hand(const rules::Cards& hand) {
    const Fan fan = hand_fan(state().metrics, state().device, table_, hand.size());
    // One height serves the whole hand: set_card_raised measures each card from it, so a hand must
    // be shown before a card is raised.
    hand_y_ = fan.first.y;

    table_.hand_layout->clear_widgets();
    for (std::size_t position = 0; position < hand.size(); ++position) {
        auto& card = table_.hand_layout->add<ui::ImageButton>(
            {.size = fan[position].size(),
             .pos = fan[position].pos(),
             .source = card_picture(state().resources, hand[position]),
             .fit_mode = ui::FitMode::FILL,
             .hover_enabled = false});
        // The position is fixed when the card is made, which holds because a changed hand gets new
        // cards. The action is looked up in the table at each tap.
        const auto toggle = [&table = table_, position] { table.actions.toggle_card_selection(position); };
        ui::bind_debounced_once(card.on_release, toggle, CARD_TAP_INTERVAL);
    }
}

void TableRenderer::set_card_raised(std::size_t position, bool raised) {
    const double lift = raised ? selection_lift(state().metrics) : 0;
    // Sets an absolute height, so repeated calls do not add up: with a resting height of 20 and a
    // lift of 15, raising twice still gives 35. The lookup relies on the children keeping the
    // order in which show_hand added them, and at() throws for a position beyond the hand.
    table_.hand_layout->children().at(position)->set_y(hand_y_ + lift);
}

void TableRenderer::show_bottom(const rules::Cards& cards, Facing facing) {
    const State& now = state();
    if (facing == Facing::up) {
        lay_out(*table_.bottom_card_box, now.resources, cards, facing,
                bottom_fan(now.metrics, now.device, cards.size()));
    } else {
        // Face down, a single card back stands for the whole pile, and neither the faces nor the
        // number of cards is used.
        clear_bottom();
        table_.bottom_card_box->add_widget(
            make_card_image(now.resources.CARD_BACK, bottom_pile_place(now.metrics, now.device)));
    }
}

void TableRenderer::clear_bottom() {
    table_.bottom_card_box->clear_widgets();
}

void TableRenderer::show_play(rules::Seat seat, const rules::Cards& cards, Facing facing) {
    lay_out(*table_.player_trick_box.at(seat), state().resources, cards, facing,
            play_fan(state().metrics, table_, seat, cards.size()));
}

void TableRenderer::clear_trick_display() {
    for (ui::FloatLayout* box : table_.player_trick_box) box->clear_widgets();
}

void TableRenderer::animate_pickup_bottom(rules::Seat player_id, double duration, FlightCurve t_mode) {
    const TableMetrics& metrics = state().metrics;
    // Flies from the centre to the seat. Any curve other than linear becomes IN_BACK.
    fly(table_, flight_center(metrics), flight_seat(metrics, table_, player_id), duration,
        t_mode == FlightCurve::linear ? ui::Easing::LINEAR : ui::Easing::IN_BACK);
}

void TableRenderer::animate_assign_bottom(rules::Seat player_id) {
    const TableMetrics& metrics = state().metrics;
    // The same path in reverse, from the seat to the centre, with a fixed duration.
    fly(table_, flight_seat(metrics, table_, player_id), flight_center(metrics), BOTTOM_FLIGHT_TIME,
        ui::Easing::OUT_BACK);
}

void TableRenderer::open_records_popup(bool is_in_winning_team, const PlayerRecords& records) {
    // The earlier popup must go before the new one is built, because both borrow the same widgets.
    // Dismissed afterwards, it would detach them from the new popup.
    if (const auto earlier = open_records()) earlier->dismiss();
    const auto popup = ui::make<RecordsPopup>(state(), table_, is_in_winning_team, records);
    // Held weakly, so that the renderer does not keep a closed popup alive.
    records_popup_ = popup;
    popup->open(window_);
}

void TableRenderer::update_records_popup(const PlayerRecords& records) {
    // The title beside the player's seat is updated whether or not a records popup is open.
    table_.player_title_label[HUMAN_SEAT]->set_text(state().texts.title_name(records.current_title_level));
    if (const auto popup = open_records()) popup->show_records(records);
}

void TableRenderer::show_rise(RiseAnimation animation, double seconds) {
    // The animation is laid inside the popup, so a rise that comes when none is open is dropped.
    if (const auto popup = open_records()) {
        popup->show_rise(animation == RiseAnimation::level_up ? table_.level_up_img : table_.title_up_img,
                         seconds);
    }
}

void TableRenderer::open_warning_popup(const std::string& title, const std::string& message,
                                       bool disable_button) {
    // The qualified name is needed: inside this method the plain name finds the member function,
    // which hides the free one.
    varnok::open_warning_popup(table_.context, window_,
                               {.title = title, .message = message, .disable_button = disable_button});
}

std::shared_ptr<RecordsPopup> TableRenderer::open_records() const {
    const auto popup = records_popup_.lock();
    // A dismissed popup may still be held by someone else, so a successful lock is not enough. The
    // returned pointer keeps the popup alive while the caller uses it.
    return popup && popup->is_open() ? popup : nullptr;
}

}  // namespace varnok
