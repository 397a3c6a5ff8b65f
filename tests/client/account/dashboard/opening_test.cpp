/*
 * Checks what opening the dashboard does: which profile and record values it shows, what it says
 * when it cannot open, and how it copes with a slow answer. initialize_dashboard puts up a
 * message, asks the server for the profile and builds the popup when the answer is there, so the
 * tests change the profile or inject a fault first and let time run afterwards. The last test
 * visits the tabs and dialogs in both languages and sizes and measures their labels.
 */
#include "tests/client/account/dashboard/dashboard_test.h"
#include "widgets/controls/custom_tabbed_panel.h"

namespace varnok::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(DashboardTest, GreetsTheProfileAndShowsTheLocalRecords) {
    server.set_profile(ada, {{"nickname", ODD_NAME}, {"current_level", 99}});
    // The statistics come from these local records and not from the profile, whose level of 99
    // must not appear. The first value is the level 7, the fourth is the index 1 into the titles,
    // and the last four are the rounds won and lost and the two scores.
    context.account.player_records = {7, 0, 150, 1, 12, 5, 240, -80};

    dashboard->initialize_dashboard();
    EXPECT_EQ(message(), "Loading dashboard...");
    time.run_for(0.1);

    EXPECT_EQ(title(), "Dashboard");
    EXPECT_EQ(message(), "");
    EXPECT_EQ(context.settings.params.nickname, ODD_NAME);
    // The name holds characters that could pass for markup, and they have to be read exactly as
    // typed.
    EXPECT_EQ(as_read(get("Hello, <b>A</b>[b]#1&%2!").shown_text()), "Hello, <b>A</b>[b]#1&%2!");
    EXPECT_TRUE(find("Current Level: 7\nCurrent Title: " + context.texts.player_level_titles[1] +
                     "\nTotal Winning Rounds: 12\nTotal Losing Rounds: 5\nBest Winning Score: 240\n"
                     "Worst Losing Score: -80"));
    click("Close");
    EXPECT_EQ(top_popup(), nullptr);
}

TEST_F(DashboardTest, KeepsItsLanguageWhenTheProfileChangesThePrograms) {
    // The profile switches the program to Chinese while the dashboard is opening. This dashboard
    // and the dialogs opened from it stay English throughout; the next one is Chinese.
    server.set_profile(ada, {{"language", "zh-hans"}});
    const std::string english_title = context.texts.title_name(0);
    open_dashboard();
    EXPECT_TRUE(shows("Current Title: " + english_title));
    choose("Feedback");
    EXPECT_EQ(title(), "Send Feedback");

    close_popups();
    open_dashboard();
    EXPECT_EQ(title(), "会员中心");
}

TEST_F(DashboardTest, OpensOnAProfileOfTheWrongShape) {
    // A number for the nickname and a list for the address are valid JSON of the wrong type. They
    // are passed over, and the greeting falls back to "Player ".
    server.inject({.path = PROFILE, .status = 200, .body = R"({"user": {"nickname": 3, "email": []}})"});
    open_dashboard();
    EXPECT_TRUE(find("Hello, Player !"));
    EXPECT_TRUE(find("Change Password"));
}

TEST_F(DashboardTest, HasNoAccountTabOnIos) {
    context.host.PLAT_FORM = platform::Platform::IOS;
    open_dashboard();
    EXPECT_THAT(all<ui::CustomTabbedPanel>().at(0)->tab_names(), ElementsAre("Game Stats", "Friends"));
    click("Friends");
    EXPECT_TRUE(find("Around Me"));
}

TEST_F(DashboardTest, SaysWhyItDoesNotOpen) {
    server.inject({.path = PROFILE, .status = 500});
    open_dashboard();
    EXPECT_EQ(message(), "Unable to read user data.");
    // Clearing here lets the later check for no profile requests cover both the missing tokens and
    // the missing sign-in.
    server.clear_requests();

    context.token_manager.clear_tokens();
    open_dashboard();
    EXPECT_EQ(message(), "Unable to read user data.");

    int login_popups = 0;
    context.hooks.open_login_popup = [&] { ++login_popups; };
    context.account.IS_LOGGED_IN = false;
    open_dashboard();
    EXPECT_EQ(message(), "Please log in first to access the dashboard.");
    EXPECT_THAT(server.requests(PROFILE), IsEmpty());
    EXPECT_EQ(top_popup(), nullptr);

    // IS_LOGGED_IN is still false, yet no further login popup opens and the count stays at 1: the
    // network is tested before the sign-in.
    server.stop();
    open_dashboard();
    EXPECT_EQ(title(), "No Network Connection");
    EXPECT_EQ(message(), "Unable to read user data.");
    EXPECT_EQ(login_popups, 1);
}

TEST_F(DashboardTest, OpensOnceAndNotForASignInThatHasEnded) {
    const auto start_opening = [&] {
        server.clear_requests();
        server.inject({.path = PROFILE, .hold = true});
        dashboard->initialize_dashboard();
        time.advance(0.1);
        // Old requests were cleared first, so this waits for the new one. The comma expression
        // lets due work run at each try, then yields whether the request has arrived.
        ASSERT_TRUE(eventually([&] { return time.advance(0), !server.requests(PROFILE).empty(); }));
    };
    start_opening();
    dashboard->initialize_dashboard();
    finish_held();
    EXPECT_EQ(window.modals().size(), 1);
    close_popups();

    server.set_profile(ada, {{"nickname", "Too late"}});
    start_opening();
    // The late profile belongs to a sign-in that is over, so neither a popup nor its nickname may
    // come through.
    end_sign_in(context);
    finish_held();
    EXPECT_EQ(top_popup(), nullptr);
    EXPECT_EQ(context.settings.params.nickname, "Ada");
}

/// Also takes the pictures of every tab and dialog.
TEST_F(DashboardTest, EveryTextFitsItsPlaceInBothLanguagesAndAtBothSizes) {
    // "Delete" sits on the Account tab, so it has to follow "Account" directly, while that tab is
    // still open.
    constexpr std::array<Bilingual, 5> ROUTE{{{"Friends", "好友管理"},
                                              {"Account", "账号"},
                                              {"Delete", "删除账号"},
                                              {"Feedback", "反馈意见"},
                                              {"Change Password", "修改密码"}}};
    for (const ui::Size size : {ui::Size{800, 600}, ui::Size{1920, 1080}}) {
        for (const Language language : {Language::ENG, Language::CHN}) {
            resize(size);
            table.update_ui();
            use_language(language);
            server.set_profile(ada, {{"language", language_code(language)}});
            const auto inspect = [&](std::string_view step) {
                const std::string name =
                    fmt::format("dashboard-{}-{}-{}", size.width, language_name(language), step);
                snapshot(name);
                for (const ui::Label* label : all<ui::Label>()) {
                    if (label->text().empty()) continue;
                    EXPECT_EQ(label->shown_text(), label->text()) << name;
                    const ui::Rect room = label->rect().grown(2);
                    EXPECT_LE(label->text_rect().width, room.width) << name << label->text();
                    EXPECT_LE(label->text_rect().height, room.height) << name << label->text();
                }
            };

            open_dashboard();
            inspect("Stats");
            for (const Bilingual& caption : ROUTE) {
                choose(caption(language));
                inspect(caption.eng);
                // A tab leaves the dashboard's title in place and the route goes on from there. A
                // dialog changes the title, so it is closed and a fresh dashboard opened.
                if (top_popup()->title() == Bilingual{"Dashboard", "会员中心"}(language)) continue;
                close_popups();
                open_dashboard();
            }
            choose(Bilingual{"Upload Avatar", "上传头像"}(language));
            snapshot(fmt::format("dashboard-{}-{}-Picker", size.width, language_name(language)));
            close_popups();
        }
    }
}

}  // namespace
}  // namespace varnok::test
