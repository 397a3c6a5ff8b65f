/*
 * Checks that the two ways of putting the host's mark on the table wait for their delay, and that
 * they differ in what else they touch. Each runs from the same prepared picture on a virtual
 * clock.
 */
#include "client/round/table_display.h"

#include "client/state/texts.h"
#include "tests/client/round/recording_view.h"
#include "widgets/clock/virtual_time.h"

namespace varnok::test {
namespace {

using Labels = std::array<std::string, rules::SEAT_COUNT>;

struct TableDisplayTest : testing::Test {
    TableDisplayTest() {
        texts.player_host_text = "Host";
        state.host_player = 2;
    }

    ui::VirtualTime time;
    RecordingView view;
    RoundState state;
    Texts texts;
    // Built from references to the members above, so it must stay declared after them. The
    // constructor body sets the host and the text later, and the display still has to use them.
    TableDisplay display{view, state, texts};
};

TEST_F(TableDisplayTest, OnlyTheRestoredHostMarkSwitchesAssignOffAndEmptiesTheMessageLine) {
    const struct {
        void (TableDisplay::*mark)(double);
        bool clears;
    } cases[] = {{&TableDisplay::update_host_label, true}, {&TableDisplay::show_host_mark, false}};
    for (const auto& [mark, clears] : cases) {
        view.message = "Player 2 called the card and is the host of this round.";
        view.enabled.insert(TableButton::assign);
        view.labels = {};
        const Picture before = view;

        (display.*mark)(0.2);
        // Half of the 0.2 second delay: nothing may have changed yet. The second half brings the
        // mark to seat 2, the third label.
        time.run_for(0.1);
        EXPECT_EQ(Picture(view), before);
        time.run_for(0.1);
        EXPECT_EQ(view.labels, (Labels{"", "", "Host", ""}));
        EXPECT_EQ(view.message, clears ? "" : before.message);
        EXPECT_EQ(view.enabled.contains(TableButton::assign), !clears);
    }
}

}  // namespace
}  // namespace varnok::test
