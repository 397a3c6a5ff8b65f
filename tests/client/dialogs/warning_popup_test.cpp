/*
 * Runs the modal warning popup in a simulated window whose clock moves only when a test advances
 * it. The tests open popups, click OK or let a timer run out, and then read the open modals, the
 * shown texts and the messages that closing leaves behind. Popups that are open together affect
 * one another, as the closing of one enables the OK button of another.
 */
#include "client/dialogs/warning_popup.h"

#include "tests/support/client/test_context.h"

namespace varnok {
namespace {

using testing::ElementsAre;
using WarningPopup = test::ClientUiTest;

TEST_F(WarningPopup, ClosesOnceWhetherByOkOrByItsTimer) {
    open_warning_popup(context, window, {.title = "Title", .message = "[b]Plain[/b]"});
    EXPECT_THAT(texts(), ElementsAre("Title", "[b]Plain[/b]", "OK"));
    EXPECT_THAT(top_popup()->rect(), test::IsRect({200, 240, 400, 240}));
    click("OK");
    time.run_for(10);

    use_language(Language::CHN);
    open_warning_popup(context, window);
    // The first popup opened 10 seconds before this one, so a 20-second timer that outlived it
    // would strike halfway through this wait.
    time.run_for(19.9);
    EXPECT_TRUE(shows("确定")) << "the first popup's timer must not close the second";
    time.run_for(0.2);
    EXPECT_EQ(top_popup(), nullptr);
    // One message for each popup; closing the first one twice would add a third entry.
    EXPECT_THAT(messages, ElementsAre("Now you can continue.", "您现在可以继续了。"));
}

TEST_F(WarningPopup, ADisabledOkWaitsForTheHookOrForAnotherWarningToClose) {
    open_warning_popup(context, window, {.dismiss_timer = 1});
    open_warning_popup(context, window, {.disable_button = true});
    click("OK");
    EXPECT_EQ(window.modals().size(), 2);
    // The first popup's one-second timer runs out here and enables the second's OK, which the next
    // click needs.
    time.run_for(1);
    click("OK");
    EXPECT_EQ(top_popup(), nullptr);
    time.run_for(1);
    context.hooks.enable_warning_popup_OK();  // Its button is gone by now.

    open_warning_popup(context, window, {.disable_button = true});
    context.hooks.enable_warning_popup_OK();
    EXPECT_FALSE(get("OK").disabled());
}

TEST_F(WarningPopup, TakesTheThemeAndSizesOfTheMomentAndKeepsALongMessageInside) {
    context.theme = *find_theme("Evening");
    resize({1600, 1200});
    const std::string message =
        "A notice that is a good deal longer than the popup is wide, and so has to be wrapped.";
    open_warning_popup(context, window, {.title = "Notice", .message = message});

    EXPECT_THAT(pixel(top_popup()->pos() + ui::Point{20, 20}), test::IsColor(context.theme.background_color));
    EXPECT_EQ(get(message).font_size(), 25);
    EXPECT_LT(get(message).text_rect().width, top_popup()->width());
    EXPECT_EQ(get(message).shown_text(), message);
    snapshot("warning_evening");
}

}  // namespace
}  // namespace varnok
