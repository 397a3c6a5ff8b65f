/*
 * Drives `TableRenderer` directly and compares what appears on the table: hands, plays, bottom
 * cards, flying cards, calling buttons and the records popup. Callbacks put into `table.actions`
 * record which card position or suit a click reports. Expected rects are for a window of 800 by
 * 600 unless a test resizes it, with y growing upwards. Animations and the popup's closing run on
 * virtual time, so the `run_for` calls between the checks matter.
 */
#include <numeric>

#include "tests/client/table/table_test.h"

namespace varnok::test {
namespace {

using rules::Cards;
using rules::Rank;
using rules::Suit;
using testing::ElementsAre;
using testing::IsEmpty;

const Cards THREE_CARDS{rules::RED_JOKER, {Rank::ace, Suit::spades}, {Rank::ten, Suit::clubs}};

class RendererTest : public TableTest {
protected:
    // Opened before the test body runs and before `view`, which is constructed from it, so the two
    // members must keep this order.
    GameScreen& table = open_table();
    TableRenderer view{table, window};
};

TEST_F(RendererTest, EveryCardAndIconHasAPicture) {
    view.show_hand(rules::create_deck());
    // A width of 0 would mean that no picture was loaded. The search is not limited to the hand,
    // so the table's icons are checked too.
    for (const ui::Image* image : all<ui::Image>())
        EXPECT_GT(image->texture_size().width, 0) << image->source();
}

TEST_F(RendererTest, EachOfThirtyThreeCardsTakesItsOwnTaps) {
    std::vector<std::size_t> tapped;
    table.actions.toggle_card_selection = [&](std::size_t position) { tapped.push_back(position); };
    // The cards are equal, so position alone tells their taps apart.
    view.show_hand(Cards(33, rules::RED_JOKER));
    const auto& cards = table.hand_layout->children();
    EXPECT_THAT(cards.front()->rect(), IsRect({160.59, 6, 65, 100}));

    for (std::size_t position = 0; position < 33; ++position) {
        // The second click on a card follows at once and is dropped, while the next card answers
        // without a pause: the interval is kept per card.
        click_card(position);
        click_card(position);
        EXPECT_THAT(std::exchange(tapped, {}), ElementsAre(position));
    }

    // A raised card reaches above the bar.
    time.run_for(0.2);
    view.set_card_raised(32, true);
    // Lying flat, the card ends at 6 + 100 = 106, and the bar is a fifth of 600 high, 120. A click
    // at 125 hits the card only when it is raised.
    click({cards[32]->right() - 1, 125});
    EXPECT_THAT(tapped, ElementsAre(32));
    view.set_card_raised(32, false);
    EXPECT_EQ(cards[32]->y(), 6);
}

/// The player's hand on a table of the current size.
class HandTest : public TableTest {
protected:
    /// Shows `count` cards, which must lie across between the hand area's left edge and the player's avatar,
    /// each showing a strip of at least `narrowest` that takes the taps for it, and the last one whole.
    const ui::Widget::Children& expect_clear_and_clickable(std::size_t count, double narrowest) {
        SCOPED_TRACE(count);
        GameScreen& table = screen->root;
        TableRenderer view{table, window};
        std::vector<std::size_t> tapped;
        table.actions.toggle_card_selection = [&](std::size_t position) { tapped.push_back(position); };

        view.show_hand(Cards(count, rules::RED_JOKER));
        const auto& cards = table.hand_layout->children();
        // Guards the indexing below. A fatal assertion would need a function that returns void.
        if (cards.size() != count) {
            ADD_FAILURE() << cards.size() << " cards shown";
            return cards;
        }
        EXPECT_GE(cards.front()->x(), table.hand_layout->x());
        EXPECT_LT(cards.back()->right(), table.player_img[0]->x());
        for (std::size_t position = 0; position < cards.size(); ++position) {
            const ui::Rect card = cards[position]->rect();
            // A strip reaches to the left edge of the next card; the last card counts with its
            // full width.
            const double strip = position + 1 < count ? cards[position + 1]->x() - card.x : card.width;
            EXPECT_GE(strip, narrowest) << position;
            click({card.x + 0.5 * strip, card.center().y});
        }
        time.run_for(0.2);
        // The last card was tapped just before, hence the pause. Its right edge must answer too,
        // so for 25 cards `expected` runs from 0 to 24 and ends with a second 24.
        click({cards.back()->right() - 2, cards.back()->center().y});

        std::vector<std::size_t> expected(count);
        std::iota(expected.begin(), expected.end(), 0);
        expected.push_back(count - 1);
        EXPECT_EQ(tapped, expected);
        return cards;
    }
};

/// A window size, and where the first card of a hand of 25 lies there.
struct HandCase {
    ui::Size window;
    ui::Rect first_of_25;

    friend std::ostream& operator<<(std::ostream& out, const HandCase& hand) {
        return out << hand.window.width << "x" << hand.window.height;
    }
};

class HandAtWindowTest : public HandTest, public testing::WithParamInterface<HandCase> {};

/// On a table built at that size, and on one built at 800 × 600 and then resized, as when the window is
/// maximised.
TEST_P(HandAtWindowTest, StaysClearOfThePlayersPanelWithEveryCardClickable) {
    const ui::Size size = GetParam().window;
    for (const bool resized : {false, true}) {
        SCOPED_TRACE(resized ? "resized" : "built there");
        resize(resized ? ui::Size{800, 600} : size);
        open_table();
        resize(size);

        // At least 18% of a card's width, with a floor of 8 that takes over for cards narrower
        // than about 44.4.
        const double narrowest = std::max(8.0, 0.18 * context.metrics.card_width);
        const auto& hand = expect_clear_and_clickable(25, narrowest);
        // `hand` refers to the live children, so these checks must come before 33 cards are shown.
        EXPECT_THAT(hand[0]->rect(), IsRect(GetParam().first_of_25));
        EXPECT_NEAR(hand[1]->x() - hand[0]->x(), context.metrics.overlap_step_width, 0.01);
        expect_clear_and_clickable(33, narrowest);
    }
}

// The first card scales with the window: x is 0.234375 and the card's width 0.08125 of the
// window's width, y is 1% and the card's height a sixth of its height. For 1280 by 720 that gives
// 300, 104, 7.2 and 120.
INSTANTIATE_TEST_SUITE_P(
    Windows, HandAtWindowTest,
    testing::Values(HandCase{{640, 480}, {150, 4.8, 52, 80}}, HandCase{{800, 600}, {187.5, 6, 65, 100}},
                    HandCase{{1024, 768}, {240, 7.68, 83.2, 128}},
                    HandCase{{1280, 720}, {300, 7.2, 104, 120}}, HandCase{{960, 1080}, {225, 10.8, 78, 180}},
                    HandCase{{1920, 600}, {450, 6, 156, 100}}, HandCase{{1920, 1080}, {450, 10.8, 156, 180}}),
    testing::PrintToStringParamName());

/// A tablet's larger cards crowd even 25 of them, and 33 cannot close up enough to stay in the middle.
TEST_F(HandTest, OnATabletACrowdedHandMovesLeftAndKeepsItsStrips) {
    context.device = {.DEVICE_TYPE = DeviceType::tablet, .IS_MOBILE = true, .SIZE_SCALE = 0.9};
    // The metrics are computed from the device, so they are rebuilt after it changes and before a
    // table is opened.
    context.metrics = TableMetrics(base_sizes(context.device));
    for (const ui::Size size : {ui::Size{800, 600}, ui::Size{1280, 800}}) {
        SCOPED_TRACE(size.width);
        resize(size);
        open_table();
        const double narrowest = 0.1 * context.metrics.card_width;
        expect_clear_and_clickable(25, narrowest);
        const auto& hand = expect_clear_and_clickable(33, narrowest);
        // A smaller margin on the left than on the right means that the hand has moved left of the
        // middle.
        EXPECT_LT(hand.front()->x(), size.width - hand.back()->right());
    }
}

TEST_F(RendererTest, PlaysLieInRowsAndColumns) {
    const double middle = table.bottom_card_box->width();
    const std::array<ui::Point, 4> firsts{
        {{336, 236}, {400 + middle / 2, 334}, {336, 408}, {0.4 * (800 - middle) - 41.6, 334}}};
    for (rules::Seat seat = 0; seat < 4; ++seat) {
        SCOPED_TRACE(seat);
        // The play shown next must replace this card, not join it, so no card back may remain in
        // the list.
        view.show_play(seat, {THREE_CARDS[0]}, Facing::down);
        EXPECT_THAT(files_in(*table.player_trick_box[seat]), ElementsAre("cardback.png"));

        view.show_play(seat, THREE_CARDS, Facing::up);
        const auto& cards = table.player_trick_box[seat]->children();
        ASSERT_THAT(files_in(*table.player_trick_box[seat]), ElementsAre("RJ.png", "A1.png", "103.png"));
        const ui::Rect first = ui::Rect::at(firsts[seat], {52, 80});
        EXPECT_THAT(cards[0]->rect(), IsRect(first));
        // Cards lie 12 apart, so the third is 24 from the first: to the right for seats 0 and 2,
        // downwards for seats 1 and 3.
        EXPECT_THAT(cards[2]->rect(), IsRect(first.moved(seat % 2 ? ui::Point{0, -24} : ui::Point{24, 0})));
    }

    resize({400, 300});
    table.update_ui();
    // Halving the window halves seat 2's first rect, {336, 408, 52, 80}.
    EXPECT_THAT(table.player_trick_box[2]->children()[0]->rect(), IsRect({168, 204, 26, 40}));

    view.clear_trick_display();
    for (const auto* box : table.player_trick_box) EXPECT_THAT(box->children(), IsEmpty());
}

TEST_F(RendererTest, TheBottomIsAPileOrARow) {
    EXPECT_THAT(table.deck_img->rect(), IsRect({348, 332, 52, 80}));
    const auto& cards = table.bottom_card_box->children();

    view.show_bottom(THREE_CARDS, Facing::up);
    ASSERT_THAT(files_in(*table.bottom_card_box), ElementsAre("RJ.png", "A1.png", "103.png"));
    // Three cards 12 apart span 41.6 + 24 = 65.6. The row has 48% of the free width on its left,
    // 0.48 × 734.4 = 352.5, and the third card lies 24 further on, at 376.5.
    EXPECT_THAT(cards[2]->rect(), IsRect({0.48 * (800 - 65.6) + 24, 332, 41.6, 64}));

    // Set on an open table, so the device has to be read when the cards are shown. The pile lies
    // at y 314 instead of 332, and one back stands for three cards.
    context.device.IS_MOBILE = true;
    view.show_bottom(THREE_CARDS, Facing::down);
    ASSERT_THAT(files_in(*table.bottom_card_box), ElementsAre("cardback.png"));
    EXPECT_THAT(cards[0]->rect(), IsRect({352, 314, 41.6, 64}));
}

TEST_F(RendererTest, FlightsLandAndLeaveNothingBehind) {
    view.animate_pickup_bottom(0, 0.2, FlightCurve::linear);
    // A flying card is added to the table last. It is remembered here because landing takes it off
    // the table.
    const auto dealt = table.children().back();
    view.animate_assign_bottom(2);
    const auto buried = table.children().back();
    EXPECT_THAT(buried->rect(),
                IsRect(ui::Rect::at(table.player_img[2]->pos() + ui::Point{41.6, -64}, {52, 80})));

    // At 0.3 the flight of 0.2 is over, while the buried card is still under way; by 0.5 it has
    // landed too.
    time.run_for(0.3);
    EXPECT_EQ(dealt->parent(), nullptr);
    EXPECT_EQ(buried->parent(), &table);
    time.run_for(0.2);
    EXPECT_THAT(dealt->rect(), IsRect({348, 120, 52, 80}));
    EXPECT_THAT(buried->rect(), IsRect({348, 340, 52, 80}));
    EXPECT_EQ(table.children().size(), 7u);
}

TEST_F(RendererTest, ACallingButtonCallsItsOwnSuitOnlyWhileEnabled) {
    std::vector<Suit> called;
    table.actions.calling_trump = [&](Suit code) { called.push_back(code); };
    view.set_calling_button_enabled(Suit::hearts, true);
    view.set_calling_button_enabled(Suit::red_joker, true);

    // Clicks all the buttons; the two enabled ones answer, in the order of `calling_buttons`.
    for (const auto* button : table.calling_buttons) click(*button);
    EXPECT_THAT(called, ElementsAre(Suit::hearts, Suit::red_joker));
    EXPECT_EQ(file_of(*table.calling_buttons[1]), "heart.png");
    EXPECT_EQ(file_of(*table.calling_buttons[5]), "RJ2.png");
}

// Level, progress and its goal, title level, rounds won and lost, best and worst score, as the
// popup's texts below show.
constexpr PlayerRecords BEFORE{4, 900, 1000, 0, 11, 12, 130, 14};
constexpr PlayerRecords AFTER{5, 50, 1200, 1, 21, 12, 160, 14};

TEST_F(RendererTest, TheRecordsPopupIsRefreshedInPlaceAndClosesItself) {
    view.open_records_popup(true, BEFORE);
    EXPECT_THAT(texts(*top_popup()),
                ElementsAre("Congratulations!", "You won this round!", "Level: ", "4", "900/1000", "Title: ",
                            "Novice", "Total Winning Rounds: ", "11", "Total Losing Rounds: ", "12",
                            "Best Winning Score: ", "130", "Worst Losing Score: ", "14", "Close"));

    time.run_for(1);
    view.update_records_popup(AFTER);
    EXPECT_THAT(texts(*top_popup()), testing::IsSupersetOf({"5", "50/1200", "Apprentice", "21", "160"}));
    EXPECT_EQ(file_of(*table.title_belt), "title_belt_2.png");

    view.show_rise(RiseAnimation::level_up, 1.4);
    view.show_rise(RiseAnimation::title_up, 1.9);
    time.run_for(0.5);
    snapshot("records_popup_rises");
    // Both rises are now 1.5 old: the one of 1.4 is over, the one of 1.9 is not.
    time.run_for(1);
    EXPECT_EQ(table.level_up_img->window(), nullptr);
    EXPECT_EQ(table.title_up_img->window(), &window);

    // This makes 1 + 0.5 + 1 + 1.4 = 3.9 since opening, with the popup still there; at 4.1 it is
    // gone. The update and the rises must not prolong it.
    time.run_for(1.4);
    EXPECT_NE(top_popup(), nullptr);
    time.run_for(0.2);
    EXPECT_EQ(top_popup(), nullptr);
    EXPECT_EQ(table.level_star->parent(), nullptr);
}

TEST_F(RendererTest, TheFourRecordRowsFillTheFirstFourOfFiveRowsWithoutPadding) {
    view.open_records_popup(false, BEFORE);
    const std::array values{table.win_value_label, table.lose_value_label, table.best_value_label,
                            table.worst_value_label};
    const ui::Widget& box = *values[0]->parent();
    ASSERT_EQ(box.children().size(), 8u);
    const double gap = 0.5 * context.metrics.spacing();
    // Five rows have four gaps, and the empty fifth has no height. In a box 100 high with gaps of
    // 4, a row is (100 - 16) / 4 = 21 high, the tops lie at 100, 75, 50 and 25, and the last row
    // ends at 4.
    const double height = (box.height() - 4 * gap) / 4;
    for (std::size_t row = 0; row < values.size(); ++row) {
        SCOPED_TRACE(row);
        const ui::Widget& caption = *box.children()[2 * row];
        EXPECT_EQ(box.children()[2 * row + 1], values[row]);
        EXPECT_DOUBLE_EQ(caption.x(), box.x());
        EXPECT_NEAR(caption.right() + gap, values[row]->x(), 1e-9);
        EXPECT_DOUBLE_EQ(values[row]->right(), box.right());
        EXPECT_NEAR(values[row]->top(), box.top() - static_cast<double>(row) * (height + gap), 1e-9);
        EXPECT_NEAR(values[row]->height(), height, 1e-9);
    }
    // The fifth row is empty: only the spacing above it lies under the last record.
    EXPECT_NEAR(values[3]->y(), box.y() + gap, 1e-9);
}

TEST_F(RendererTest, AClosedRecordsPopupLeavesTheNextOneAlone) {
    view.open_records_popup(true, BEFORE);
    view.show_rise(RiseAnimation::level_up, 3.5);
    click("Close");

    // Without a popup the update still reaches the title label on the table, while the rise has
    // nowhere to appear and must not turn up in the next popup.
    view.update_records_popup(AFTER);
    view.show_rise(RiseAnimation::title_up, 60);
    EXPECT_EQ(table.player_title_label[0]->text(), "Apprentice");

    time.run_for(3);
    use_language(Language::CHN);
    view.open_records_popup(false, AFTER);
    EXPECT_EQ(table.level_up_img->parent(), nullptr);
    EXPECT_EQ(table.title_up_img->parent(), nullptr);
    EXPECT_EQ(file_of(*table.title_belt), "title_belt_2.png");

    view.show_rise(RiseAnimation::level_up, 3);
    // The first popup would have ended its rise at 3.5 and closed at about 4. The second opened at
    // 3 and it is now 5, so a timer that outlived Close would have taken away the new popup or its
    // level picture.
    time.run_for(2);
    ASSERT_NE(top_popup(), nullptr);
    EXPECT_EQ(top_popup()->title(), "很遗憾!");
    EXPECT_TRUE(shows("你输掉了本局。"));
    EXPECT_EQ(table.level_up_img->window(), &window);
}

}  // namespace
}  // namespace varnok::test
