/*
 * Stands in for the real table in tests by turning TableView calls into plain data. Setters reach
 * the picture through draw(), which checks the thread and counts the call, so the picture holds
 * the latest state while the lists keep what has already gone from it. Pictures compare by value,
 * so a test can copy one and hold a later view against it.
 */
#pragma once

#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "client/round/table_view.h"
#include "tests/rules/notation.h"

namespace varnok::test {

/// What a table would show. Cards are kept as text, with "?" for a card back.
struct Picture {
    std::string message;
    std::set<TableButton> enabled{TableButton::login, TableButton::help};
    std::set<rules::Suit> calls;
    bool is_auto_play = false;
    std::array<std::string, rules::SEAT_COUNT> labels;
    std::optional<std::int64_t> score;
    std::optional<rules::Suit> called_icon;
    std::optional<rules::Suit> trump_icon;
    rules::Cards hand;
    // Positions in `hand`, not cards, so they mean nothing once the hand is replaced.
    std::set<std::size_t> raised;
    std::string bottom;
    std::array<std::string, rules::SEAT_COUNT> boxes;

    bool operator==(const Picture&) const = default;
};

/// Keeps the picture, and lists what went by.
struct RecordingView final : TableView, Picture {
    void set_message(const std::string& text) override { messages.push_back(draw().message = text); }
    void set_button_enabled(TableButton button, bool on) override { include(draw().enabled, button, on); }
    void set_calling_button_enabled(rules::Suit code, bool on) override { include(draw().calls, code, on); }
    void set_auto_caption(bool on) override { draw().is_auto_play = on; }
    void set_seat_label(rules::Seat seat, const std::string& text) override { draw().labels.at(seat) = text; }
    void set_score(std::optional<std::int64_t> points) override { draw().score = points; }
    void set_called_icon(std::optional<rules::Suit> suit) override { draw().called_icon = suit; }
    void set_trump_icon(std::optional<rules::Suit> suit) override { draw().trump_icon = suit; }
    void set_card_raised(std::size_t position, bool on) override { include(draw().raised, position, on); }
    void show_bottom(const rules::Cards& cards, Facing facing) override {
        draw().bottom = face(cards, facing);
    }
    void clear_bottom() override { draw().bottom.clear(); }
    void clear_trick_display() override { draw().boxes = {}; }

    void show_hand(const rules::Cards& cards) override {
        draw().hand = cards;
        // The old positions pointed into the old hand; kept, they would raise unrelated cards of
        // the new one.
        raised.clear();
    }
    void show_play(rules::Seat seat, const rules::Cards& cards, Facing facing) override {
        draw().boxes.at(seat) = face(cards, facing);
        // Unlike the box, which shows "?" for cards played face down, the list keeps the real
        // cards.
        plays.push_back({seat, cards});
    }
    void animate_pickup_bottom(rules::Seat seat, double, FlightCurve curve) override {
        draw();
        flights.push_back((curve == FlightCurve::linear ? "card to " : "bottom to ") + std::to_string(seat));
    }
    void animate_assign_bottom(rules::Seat seat) override {
        draw();
        flights.push_back("bottom from " + std::to_string(seat));
    }

    // Popups go around draw(), so they are neither counted nor tied to a thread here.
    void open_records_popup(bool won, const PlayerRecords& records) override {
        popups.push_back(won ? "won" : "lost");
        shown_records = records;
    }
    void update_records_popup(const PlayerRecords& records) override { shown_records = records; }
    void show_rise(RiseAnimation animation, double) override {
        popups.push_back(animation == RiseAnimation::level_up ? "level up" : "title up");
    }
    void open_warning_popup(const std::string& title, const std::string& text, bool) override {
        popups.push_back(title + ": " + text);
    }

    std::vector<std::string> messages;
    std::vector<rules::Play> plays;
    std::vector<std::string> flights;
    std::vector<std::string> popups;
    PlayerRecords shown_records;
    int drawings = 0;

private:
    // A call from the wrong thread is reported as a test failure, but the change still goes ahead,
    // since EXPECT_EQ does not return.
    Picture& draw() {
        EXPECT_EQ(std::this_thread::get_id(), ui_thread_);
        ++drawings;
        return *this;
    }

    static std::string face(const rules::Cards& cards, Facing facing) {
        return facing == Facing::up ? rules::text(cards) : "?";
    }

    template <typename Value>
    static void include(std::set<Value>& set, Value value, bool included) {
        // Both branches are cast to void because insert and erase return different types.
        // Repeating either call changes nothing.
        included ? void(set.insert(value)) : void(set.erase(value));
    }

    // Set at construction, so the view must be created on the thread that is to draw.
    std::thread::id ui_thread_ = std::this_thread::get_id();
};

}  // namespace varnok::test
