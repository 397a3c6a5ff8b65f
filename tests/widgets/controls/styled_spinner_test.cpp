/*
 * Checks a drop-down selector: choosing a value, repeated clicks, its place among other popups,
 * the position of its list and its removal. The fixture holds the spinner by shared pointer, which
 * lets a test move it into a popup or let go of it, and records every text change. Tests open the
 * list through one helper that first waits out the spinner's click interval. Open popups, the list
 * among them, are read from the window's modals.
 */
#include "widgets/controls/styled_spinner.h"

#include "tests/support/main/log_capture.h"
#include "tests/support/ui/ui_test.h"

namespace varnok::ui {
namespace {

using test::IsRect;
using testing::ElementsAre;

class SpinnerTest : public test::UiTest {
protected:
    SpinnerTest() {
        spinner->on_text.connect([this](const std::string& text) { changes.push_back(text); });
        root.add_widget(spinner);
    }

    void open_list() {
        // Puts enough time between this click and an earlier one, which would otherwise cause it
        // to be swallowed.
        time.run_for(1);
        click(*spinner);
        ASSERT_TRUE(spinner->dropdown().is_open());
    }

    std::shared_ptr<StyledSpinner> spinner = make<StyledSpinner>({.size_hint = FIXED,
                                                                  .size = {200, 40},
                                                                  .pos = {100, 400},
                                                                  .text = "Theme",
                                                                  .values = {"Morning", "Noon", "Night"},
                                                                  .dropdown_height = 30});
    std::vector<std::string> changes;
};

TEST_F(SpinnerTest, AChoiceSetsTheTextAndClosesTheList) {
    open_list();
    EXPECT_THAT(texts(spinner->dropdown()), ElementsAre("Morning", "Noon", "Night"));
    click("Noon");
    EXPECT_EQ(spinner->text(), "Noon");
    EXPECT_FALSE(spinner->dropdown().is_open());

    open_list();
    // Choosing the current value closes the list but reports no change, so "Noon" appears once in
    // `changes`.
    click("Noon");
    EXPECT_FALSE(spinner->dropdown().is_open());

    // A text set by code is reported like a choice and need not be among the values. Replacing the
    // values reports nothing.
    spinner->set_text("Theme");
    spinner->set_values({"Evening"});
    open_list();
    EXPECT_THAT(texts(spinner->dropdown()), ElementsAre("Evening"));
    EXPECT_THAT(changes, ElementsAre("Noon", "Theme"));
}

TEST_F(SpinnerTest, AHastySecondClickIsSwallowedAndLogged) {
    const test::LogCapture log;
    open_list();
    // Too soon after the click that opened the list, so the next one is swallowed and the list
    // stays open.
    time.run_for(0.1);
    click(*spinner);
    EXPECT_TRUE(spinner->dropdown().is_open());

    // Now 0.15 seconds after the opening click but 0.05 after the swallowed one. The click counts,
    // so a swallowed click does not start the interval anew.
    time.run_for(0.05);
    click(*spinner);
    EXPECT_FALSE(spinner->dropdown().is_open());
    // Follows the closing click at once and is swallowed in turn, giving the second log line.
    click(*spinner);
    EXPECT_FALSE(spinner->dropdown().is_open());
    EXPECT_EQ(log.text(),
              "info StyledSpinner: debounced extra touch_down\n"
              "info StyledSpinner: debounced extra touch_down\n");
}

TEST_F(SpinnerTest, InAPopupOnlyTheListClosesAndAChoiceMayOpenAnotherPopup) {
    const auto settings = make<Popup>({.size_hint = {0.5, 0.2}});
    const auto avatars = make<Popup>();
    settings->set_content(spinner);
    settings->open(window);
    spinner->on_text.connect([&] { avatars->open(window); });

    open_list();
    // A click outside and the Esc key each close the topmost popup alone: the list goes and the
    // settings stay.
    click(Point{5, 5});
    open_list();
    key("Esc");
    EXPECT_THAT(window.modals(), ElementsAre(settings.get()));

    open_list();
    // The handler opens a popup while the list is closing. The new one must survive that and end
    // up above the settings.
    click("Night");
    EXPECT_THAT(window.modals(), ElementsAre(settings.get(), avatars.get()));
}

TEST_F(SpinnerTest, TheListStaysInTheWindowAndScrollsIfItMust) {
    open_list();
    // Three rows of 30 hang below the spinner, from 400 down to 310.
    EXPECT_THAT(spinner->dropdown().list_rect(), IsRect({100, 310, 200, 90}));
    key("Esc");

    // At x 700 the list would reach 900 in a window 800 wide, so it moves left to 600. Below there
    // is room for 50 of its 90, so it opens above, at 50 + 40 = 90.
    spinner->set_pos({700, 50});
    time.run_for(1);
    // The spinner's centre lies on the window's edge, so the click goes to a point in its visible
    // part.
    click(Point{750, 70});
    EXPECT_THAT(spinner->dropdown().list_rect(), IsRect({600, 90, 200, 90}));

    std::vector<std::string> counts;
    for (int count = 1; count <= 25; ++count) counts.push_back(std::to_string(count));
    // The open list adapts at once. 25 rows need 750, but only 510 remain between 90 and the
    // window's top at 600, so the last row is reached by scrolling.
    spinner->set_values(counts);
    EXPECT_THAT(spinner->dropdown().list_rect(), IsRect({600, 90, 200, 510}));
    scroll({700, 300}, -20);
    click("25");
    EXPECT_EQ(spinner->text(), "25");
}

TEST_F(SpinnerTest, TheListGoesWithItsSpinner) {
    open_list();
    // Takes the spinner out of the tree and then gives up the fixture's pointer, while its list is
    // still open. No modal may be left behind.
    spinner->remove_from_parent();
    spinner.reset();
    time.settle();
    EXPECT_THAT(window.modals(), ElementsAre());
}

}  // namespace
}  // namespace varnok::ui
