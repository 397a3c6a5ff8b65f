/*
 * Plays a whole round through the interface, once for each window size and language listed at the
 * end. A stacked deck gives the player known cards; clicks then call a suit, bury eight cards,
 * lead four, replay the trick and switch to automatic play. The steps share one table, and each
 * starts from the state that the one before it waited for, so their order is fixed. `look` takes a
 * snapshot at each phase and checks that pictures and texts fit.
 */
#include <fmt/format.h>

#include "client/round/round_state.h"
#include "tests/client/table/table_test.h"
#include "tests/support/decks/decks.h"

namespace varnok::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

struct Display {
    int width;
    int height;
    Language language;

    // Googletest builds the test's name from this output through `PrintToStringParamName`, so it
    // may hold only letters, digits and underscores.
    friend std::ostream& operator<<(std::ostream& out, const Display& display) {
        return out << display.name();
    }
    std::string name() const { return fmt::format("{}x{}_{}", width, height, language_name(language)); }
};

bool encloses(const ui::Rect& outer, const ui::Rect& inner) {
    // Two opposite corners are enough for upright rects: lower left and upper right.
    return outer.contains(inner.pos()) && outer.contains({inner.right(), inner.top()});
}

/// A round played with the mouse alone.
class PlayedRoundTest : public TableTest, public testing::WithParamInterface<Display> {
protected:
    void SetUp() override {
        // Language and size come first because the table is built from them.
        use_language(GetParam().language);
        resize({static_cast<double>(GetParam().width), static_cast<double>(GetParam().height)});
        const auto deck = [] {
            // Fixes fifteen cards of seat 0: the 7♠ with which it calls spades, and pairs of
            // hearts and diamonds.
            return stacked_deck({.hands = {"7♠ A♥ A♥ K♥ K♥ Q♥ Q♥ 2♦ 2♦ 3♦ 3♦ 4♦ 4♦ 6♦ 6♦"}});
        };
        table = &open_table({.shuffled_deck = deck, .is_connected = [](std::stop_token) { return true; }});
    }

    const ui::Widget::Children& hand() const { return table->hand_layout->children(); }

    void wait_until(const ui::VirtualTime::Condition& condition) {
        // Throws because a fatal assertion in a helper would leave just that helper and let the
        // test run on.
        if (!time.run_until(condition)) throw std::runtime_error("stuck at: " + table->message_label->text());
        time.run_for(0.5);
    }

    void wait_for_message(const std::string& text) {
        wait_until([&] { return table->message_label->text().starts_with(text); });
    }

    void press(const ui::Widget& button) {
        click(button);
        time.run_for(0.5);
    }

    void select(const std::string& file) {
        for (std::size_t position = 0; position < hand().size(); ++position) {
            // Clicks every copy: with two A♥ in the hand, one call selects both. A click toggles,
            // so repeating the call would put them down again.
            if (file_of(*hand()[position]) == file) click_card(position);
        }
        time.run_for(0.2);
    }

    /// Every picture and every text lies in the window, and no text but the message spills out of its label.
    void look(std::string_view phase) {
        SCOPED_TRACE(phase);
        snapshot(fmt::format("round_{}_{}", GetParam().name(), phase));
        const ui::Rect whole = ui::Rect::at({}, window.size());
        for (const auto* image : all<ui::Image>())
            EXPECT_TRUE(encloses(whole, image->window_rect())) << image->source();
        for (const auto* label : all<ui::Label>()) {
            const double room = label == table->message_label ? whole.width : label->width();
            EXPECT_LE(label->text_rect().width, room) << label->text();
        }
    }

    void call_and_bury() {
        press(*table->new_button);
        wait_until([&] { return !table->calling_buttons[0]->disabled() && hand().size() >= 4; });
        look("1_deal");
        press(*table->calling_buttons[0]);
        wait_until([&] { return !table->assign_button->disabled(); });
        // The 25 dealt cards and the 8 from the bottom.
        ASSERT_THAT(hand(), SizeIs(33));
        EXPECT_EQ(file_of(*table->called_img), "spade.png");

        // One card is not enough to bury, so `assign_message` is shown and Reselect lowers the
        // card again. A raised card has the larger y.
        click_card(0);
        EXPECT_GT(hand()[0]->y(), hand()[1]->y());
        click(*table->assign_button);
        wait_for_message(context.texts.assign_message);
        press(*table->reselect_button);
        EXPECT_EQ(hand()[0]->y(), hand()[1]->y());

        // The last eight, positions 25 to 32, which leaves 25 in the hand.
        for (std::size_t position = 25; position < 33; ++position) click_card(position);
        time.run_for(0.2);
        look("2_burial");
        press(*table->assign_button);
        wait_for_message(context.texts.play_message_0);
        EXPECT_THAT(hand(), SizeIs(25));
        EXPECT_EQ(table->player_host_label[0]->text(), context.texts.player_host_text);
    }

    void lead_a_flush() {
        // The 7♠ together with two A♥ is refused, and the cards stay in the hand.
        select("71.png");
        select("A2.png");
        press(*table->play_button);
        EXPECT_EQ(table->message_label->text(), context.texts.play_message_2);
        look("3_refusal");

        // A resize lowers the cards, so none of them may go on counting.
        table->update_ui();
        select("A2.png");
        select("Q2.png");
        press(*table->play_button);
        // Seat 3 plays last when seat 0 leads, so cards in its box mean that the trick is
        // complete.
        wait_until([&] { return !table->player_trick_box[3]->children().empty(); });
        EXPECT_THAT(files_in(*table->player_trick_box[0]),
                    ElementsAre("A2.png", "A2.png", "Q2.png", "Q2.png"));
        for (const auto* box : table->player_trick_box) EXPECT_THAT(box->children(), SizeIs(4));
        look("4_trick");
        wait_for_message(context.texts.play_message_0);
    }

    void replay_the_trick() {
        press(*table->history_button);
        look("5_history");
        click(GetParam().language == Language::CHN ? "确定" : "Confirm");
        wait_for_message(context.texts.show_trick_history_message);
        EXPECT_THAT(table->player_trick_box[0]->children(), SizeIs(4));
        // The round has to resume after the replay before the next step may begin.
        wait_for_message(context.texts.play_message_0);
    }

    void play_out_automatically() {
        press(*table->auto_play_button);
        EXPECT_EQ(table->auto_play_button->text(), context.texts.manual_button_text);
        EXPECT_TRUE(table->history_button->disabled());

        wait_until([&] { return top_popup() != nullptr; });
        look("6_records");
        // Nothing is clicked here: the popup has to close by itself.
        wait_until([&] { return top_popup() == nullptr; });
        look("7_result");
        EXPECT_THAT(hand(), IsEmpty());
        EXPECT_THAT(table->bottom_card_box->children(), SizeIs(8));
        EXPECT_EQ(table->score_label_2->text(), std::to_string(screen->round.state().total_attack_score));
        // Seven children, as on a freshly opened table, so no flying card is left over.
        EXPECT_THAT(table->children(), SizeIs(7));
    }

    GameScreen* table = nullptr;
};

TEST_P(PlayedRoundTest, FromTheDealToTheRecords) {
    look("0_empty");
    call_and_bury();
    lead_a_flush();
    replay_the_trick();
    play_out_automatically();
}

// Covers 4:3, 16:9 and an upright window, with both languages at the smallest size, where texts
// have the least room.
INSTANTIATE_TEST_SUITE_P(Displays, PlayedRoundTest,
                         testing::Values(Display{800, 600, Language::ENG}, Display{800, 600, Language::CHN},
                                         Display{1280, 720, Language::CHN},
                                         Display{1920, 1080, Language::ENG},
                                         Display{960, 1080, Language::ENG}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace varnok::test
