/*
 * Checks how a tabbed panel obtains, keeps and drops the contents of its tabs. The fixture plays
 * the owner: when the panel reports a switch it notes the tab's name in `requests` and hands over
 * a label for it. A name missing from that list therefore means that the panel used stored content
 * or did not ask. Further tests cover the panel without caching, bad indices and renamed tabs.
 */
#include "widgets/controls/custom_tabbed_panel.h"

#include "tests/support/ui/ui_test.h"

namespace varnok::ui {
namespace {

using test::IsColor;
using testing::ElementsAre;

class TabbedPanelTest : public test::UiTest {
protected:
    /// A panel whose owner builds each tab on request.
    CustomTabbedPanel& add_panel(CustomTabbedPanel::Options options = {}) {
        options.tab_names = {"All", "Month", "Week"};
        auto& panel = root.add<CustomTabbedPanel>(options);
        // Connected after the panel is built, so the tab selected at the start is not requested
        // here and shows "Loading..." until content arrives.
        panel.on_tab_switch.connect([this, &panel](int index, const std::string& name) {
            requests.push_back(name);
            panel.set_tab_content(index, make<Label>({.text = name + " ranks"}));
        });
        return panel;
    }

    // Samples a point just inside the tab's corner, away from its caption.
    Color tab_color(std::string_view name) { return pixel(get(name).pos() + Point{1, 1}); }

    std::vector<std::string> requests;
};

TEST_F(TabbedPanelTest, BuildsEachTabOnce) {
    auto& panel = add_panel();
    EXPECT_THAT(texts(panel.content_area), ElementsAre("Loading..."));
    // Content for a tab that is not selected is stored without disturbing what is shown.
    panel.set_tab_content(2, make<Label>({.text = "Handed over"}));
    EXPECT_THAT(texts(panel.content_area), ElementsAre("Loading..."));

    // The second click on "Month" asks for nothing, nor does "Week", whose content was handed over
    // in advance. That leaves a single request.
    for (const char* name : {"Month", "Month", "Week"}) click(name);
    EXPECT_THAT(texts(panel.content_area), ElementsAre("Handed over"));
    click("Month");
    EXPECT_THAT(texts(panel.content_area), ElementsAre("Month ranks"));
    EXPECT_THAT(requests, ElementsAre("Month"));
    EXPECT_THAT(tab_color("Month"), IsColor({1, 0.5, 0}));
    EXPECT_THAT(tab_color("Week"), IsColor({0.2, 0.6, 1}));
}

TEST_F(TabbedPanelTest, WithoutCachingAsksEveryTimeAndCallsBackAfterTheEvent) {
    const auto on_switch = [this](auto&, int index, auto&) { requests.push_back(std::to_string(index)); };
    add_panel({.selected_tab_index = 2, .cache_contents = false, .on_switch = on_switch});
    click("All");
    click("All");
    // The leading "2" comes from the callback given in the options, which already runs for the
    // initial tab. After that each click asks again, the event first with the name and then the
    // callback with the index.
    EXPECT_THAT(requests, ElementsAre("2", "All", "0", "All", "0"));
}

TEST_F(TabbedPanelTest, IgnoresBadIndicesAndAsksNothingWithoutDispatch) {
    auto& panel = add_panel();
    // Selects the tab without telling the owner, so its content stays at "Loading...".
    panel.select_tab(1, false);
    // The nearest indices on either side of the valid range 0 to 2.
    for (const int index : {-1, 3}) {
        panel.select_tab(index);
        panel.set_tab_content(index, make<Label>({.text = "Stray"}));
    }
    EXPECT_EQ(panel.selected_tab_index(), 1);
    EXPECT_THAT(texts(panel.content_area), ElementsAre("Loading..."));
    EXPECT_THAT(requests, ElementsAre());
}

TEST_F(TabbedPanelTest, NewNamesKeepTheContentsOnlyIfTheirNumberStays) {
    auto& panel = add_panel();
    click("Month");

    // Three names replace three, so the content of the second tab stays under its new name.
    panel.build_tabs({"总榜", "月榜", "周榜"});
    EXPECT_THAT(texts(), ElementsAre("总榜", "月榜", "周榜", "Month ranks"));
    // With a different number the contents are dropped. Index 1 still exists, so the owner is
    // asked again, now for "B".
    panel.build_tabs({"A", "B"});
    EXPECT_THAT(texts(), ElementsAre("A", "B", "B ranks"));
    // Index 1 no longer exists: nothing is shown, and the remaining tab has the colour of one that
    // is not selected.
    panel.build_tabs({"Only"});
    EXPECT_THAT(texts(), ElementsAre("Only"));
    EXPECT_THAT(tab_color("Only"), IsColor({0.2, 0.6, 1}));
}

}  // namespace
}  // namespace varnok::ui
