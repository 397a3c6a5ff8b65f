/*
 * Opens the trick history popup with a list of counts and records in `confirmed` what its callback
 * hands over, so an unwanted call shows up as an extra entry.
 */
#include "client/table/popups/history_popup.h"

#include "tests/support/client/test_context.h"

namespace varnok::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HistoryPopupTest : public ClientUiTest {
protected:
    void open(const std::vector<int>& choices) {
        open_history_popup(context, window, choices, [this](int count) { confirmed.push_back(count); });
    }

    std::vector<int> confirmed;
};

TEST_F(HistoryPopupTest, OnlyConfirmHandsOverTheChosenCount) {
    open({1, 4, 5});
    EXPECT_THAT(texts(),
                ElementsAre("History", "You chose to show recent", "5", " tricks.", "Confirm", "Cancel"));
    click("Cancel");
    EXPECT_EQ(top_popup(), nullptr);

    open({1, 4, 5});
    // The popup starts on 5, the last choice.
    click("5");
    click("4");
    click("Confirm");
    // A single 4 covers both popups: had Cancel reported too, its 5 would stand first.
    EXPECT_THAT(confirmed, ElementsAre(4));
    EXPECT_EQ(top_popup(), nullptr);
}

TEST_F(HistoryPopupTest, WithoutTricksConfirmOnlyCloses) {
    use_language(Language::CHN);
    open({});
    EXPECT_TRUE(shows("没有记录可以显示。"));
    click("确定");
    EXPECT_THAT(confirmed, IsEmpty());
    EXPECT_EQ(top_popup(), nullptr);
}

}  // namespace
}  // namespace varnok::test
