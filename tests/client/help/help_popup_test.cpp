/*
 * Checks the help popup and its video cards against a captured browser, so that links are noted
 * and not opened. A click on a link first closes the popup and opens the page shortly afterwards,
 * and most checks here follow that order. The addresses come from the server's record, with
 * built-in ones where it has none, and depend on the language in use.
 */
#include "client/help/help_popup.h"

#include "client/help/video_card.h"
#include "tests/support/client/test_context.h"
#include "widgets/scene/image.h"

namespace varnok::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HelpTest : public ClientUiTest {
protected:
    HelpTest() { capture_web_pages(); }

    void open_help() {
        // The callback that would start the tour fails the test, so a link wired to it by mistake
        // is noticed.
        open_help_popup(context, window, [] { ADD_FAILURE() << "Nobody asked for the tour"; });
    }

    /// The pages that open when `caption` is clicked in a new popup.
    std::vector<std::string> pages_behind(std::string_view caption) {
        // Right after the click the popup must be gone and no page open yet; the page follows
        // within 0.1 seconds. Handing the list over and leaving it empty lets the next call start
        // from nothing.
        open_help();
        click(caption);
        EXPECT_EQ(top_popup(), nullptr);
        EXPECT_THAT(opened_pages, IsEmpty());
        time.run_for(0.1);
        return std::exchange(opened_pages, {});
    }
};

TEST_F(HelpTest, EachLinkOpensOnePageInThePresentLanguageOnceThePopupIsGone) {
    // The captions mix titles with a description, the one for demo_3, so a card has to react on
    // its lower text as well as on its title.
    const struct {
        Bilingual caption;
        std::string key;
    } videos[] = {
        {{"Demo 1: Regular Gameplay Walkthrough", "演示 1：常规游戏流程"}, "demo_1"},
        {{"Demo 2: Calling & Anti-calling", "演示 2：叫牌与反主"}, "demo_2"},
        {{"Pairs, tractors, and flush patterns.", "对子、拖拉机与甩牌。"}, "demo_3"},
        {{"Demo 4: Find a partner or 1v3 Strategy", "演示 4：找队友与一打三策略"}, "demo_4"},
        {{"More videos", "更多视频"}, "more"},
    };
    Json record;
    for (const auto& video : videos) {
        // The two languages get different addresses, "/e/" and "/c/", so that a mix-up shows.
        record["video"]["eng"][video.key] = "https://tv.example/e/" + video.key;
        record["video"]["chn"][video.key] = "https://tv.example/c/" + video.key;
    }
    context.game = read_game_parameters(context.deployment, record);
    const std::string& site = context.deployment.SITE_BASE_URL;

    for (const auto& video : videos) {
        EXPECT_THAT(pages_behind(video.caption.eng), ElementsAre("https://tv.example/e/" + video.key));
    }
    EXPECT_THAT(pages_behind("Game Rules"), ElementsAre(site + "/how?lang=en"));

    use_language(Language::CHN);
    for (const auto& video : videos) {
        EXPECT_THAT(pages_behind(video.caption.chn), ElementsAre("https://tv.example/c/" + video.key));
    }
    EXPECT_THAT(pages_behind("游戏规则"), ElementsAre(site + "/how?lang=zh-hans"));
}

// The record names only "more", so demo_1 must fall back to an address made from the deployment's
// base, the language and the key.
TEST_F(HelpTest, ALinkThatTheServerLeftOutIsTheBuiltInOne) {
    Json record;
    record["video"]["eng"]["more"] = "https://tv.example/more";
    context.game = read_game_parameters(context.deployment, record);
    EXPECT_THAT(pages_behind("Learn the basics."),
                ElementsAre(context.deployment.video_base + "/eng/demo_1"));
}

TEST_F(HelpTest, ClearsTheMessageAndClosesAfterItsOwnTenSeconds) {
    open_help();
    EXPECT_THAT(messages, ElementsAre(""));
    // The popup closed here would have timed out 6 seconds into the life of the next one, so the
    // check at 9.9 seconds also shows that its timer is dead.
    time.run_for(4);
    click("Close");
    EXPECT_EQ(top_popup(), nullptr);

    open_help();
    time.run_for(9.9);
    EXPECT_NE(top_popup(), nullptr);
    time.run_for(0.2);
    EXPECT_EQ(top_popup(), nullptr);
}

TEST_F(HelpTest, ACardIgnoresHastyTapsAndWithoutAnAddressAllOfThem) {
    auto& cards = root.add<ui::BoxLayout>({.orientation = ui::VERTICAL});
    auto& live = cards.add<VideoCard>(context, Video{.url = "https://tv.example/1"});
    auto& inert = cards.add<VideoCard>(context, Video{.thumb_source = context.resources.icon_file});
    EXPECT_THAT(texts(live), ElementsAre("▶"));
    EXPECT_THAT(texts(inert), IsEmpty());
    EXPECT_EQ(all<ui::Image>(inert).at(0)->picture_rect().width, 50);

    // The taps come at 0, 1.1 and 2.2 seconds, yet two pages open: 1.1 seconds after a tap that
    // counted is too soon, 2.2 is not.
    for (int tap = 0; tap < 3; ++tap) {
        click(live);
        click(inert);
        time.run_for(1.1);
    }
    EXPECT_THAT(opened_pages, ElementsAre("https://tv.example/1", "https://tv.example/1"));
}

}  // namespace
}  // namespace varnok::test
