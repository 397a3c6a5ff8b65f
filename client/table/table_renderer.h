/*
 * Declares the widget side of TableView: callers reach it through that interface with cards,
 * seats, suits and texts, and it works on the one screen and window it was constructed with. It
 * owns neither of them. Between calls it keeps only a weak link to the records popup and one
 * height for the hand.
 */
#pragma once

#include <memory>

#include "client/round/table_view.h"
#include "client/table/game_screen.h"

namespace varnok {

// A forward declaration is enough, because this header names the popup only inside smart pointers.
class RecordsPopup;

/// Shows what a round asks for with the table's widgets.
class TableRenderer : public TableView {
public:
    TableRenderer(GameScreen& table, ui::Window& window) : table_(table), window_(window) {}

    void set_message(const std::string& text) override;

    void set_button_enabled(TableButton button, bool enabled) override;
    void set_calling_button_enabled(rules::Suit code, bool enabled) override;
    void set_auto_caption(bool is_auto_play) override;

    void set_seat_label(rules::Seat seat, const std::string& text) override;
    void set_score(std::optional<std::int64_t> points) override;
    void set_called_icon(std::optional<rules::Suit> suit) override;
    void set_trump_icon(std::optional<rules::Suit> suit) override;

    void show_hand(const rules::Cards& hand) override;
    void set_card_raised(std::size_t position, bool raised) override;

    void show_bottom(const rules::Cards& cards, Facing facing) override;
    void clear_bottom() override;

    void show_play(rules::Seat seat, const rules::Cards& cards, Facing facing) override;
    void clear_trick_display() override;

    void animate_pickup_bottom(rules::Seat player_id, double duration, FlightCurve t_mode) override;
    void animate_assign_bottom(rules::Seat player_id) override;

    void open_records_popup(bool is_in_winning_team, const PlayerRecords& records) override;
    void update_records_popup(const PlayerRecords& records) override;
    void show_rise(RiseAnimation animation, double seconds) override;

    void open_warning_popup(const std::string& title, const std::string& message,
                            bool disable_button) override;

private:
    // Const, so that code going through this accessor can read the table's context but not change
    // it.
    const State& state() const { return table_.context; }
    std::shared_ptr<RecordsPopup> open_records() const;

    // Both references are bound for good in the constructor, so the screen and the window must
    // outlive the renderer.
    GameScreen& table_;
    ui::Window& window_;
    // Weak, so that this link alone does not keep a popup alive; it must be locked before use and
    // gives null once the popup is gone.
    std::weak_ptr<RecordsPopup> records_popup_;
    double hand_y_ = 0;  ///< Of the cards that are not raised.
};

}  // namespace varnok
