#include <QImage>

#include "panels/rankboard/rankboard.h"
#include "services/serverlink/secure_api_client.h"
#include "tests/panels/panel_test.h"
#include "tests/support/server/local_server.h"

namespace varnok::panels {
namespace {

using test::IsColor;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

/// Ranks 1 to `count`, held by the users of the same numbers.
Json ranking(int count) {
    // User ids equal ranks, so a test picks its own row by number. There is no status field, which
    // is why these rows read "Offline".
    Json entries = Json::array();
    for (int rank = 1; rank <= count; ++rank) {
        entries.push_back(
            {{"rank", rank}, {"user_id", rank}, {"player", "P"}, {"level", 7}, {"score", "90"}});
    }
    return entries;
}

class Leaderboard : public PanelTest {
protected:
    // Stops before the clock runs, for tests of what happens while the rows are still pending. Any
    // panel already shown is replaced.
    void open_unfilled(LeaderBoardOptions options) {
        options.size_hint = {0.5, 0.85};
        options.pos_hint = ui::CENTERED;
        show(load<LeaderBoardFactory>(LEADERBOARD_LIBRARY, LEADERBOARD_FACTORY)(options));
    }

    void open(LeaderBoardOptions options) {
        open_unfilled(std::move(options));
        time.run_for(0.1);
    }

    // Unlike a bare click, gives the tab time to fill before the caller reads the rows.
    void select(std::string_view tab) {
        click(tab);
        time.run_for(0.1);
    }

    /// The colour of the brightest pixel of a row's rank.
    ui::Color rank_ink(std::size_t index) {
        const ui::Rect cell = row(index).children().at(0)->window_rect();
        // Window coordinates count y from the bottom and the picture from the top, so the cell's
        // upper edge lies at the window height less its top.
        const QImage picture =
            grab().copy(QRectF(cell.x, window.height() - cell.top(), cell.width, cell.height).toRect());
        // Pixels are compared as whole numbers, so with equal alpha red decides first. That finds
        // the ink because the tested inks have far more red (at least 0xC0) than the row
        // backgrounds (at most 0.16, about 0x29), and blended glyph edges lie in between.
        QRgb ink = 0;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) ink = std::max(ink, picture.pixel(x, y));
        }
        return ui::Color::hex(ink);
    }
};

TEST_F(Leaderboard, ShowsTheServersThreeBoardsInBothLanguagesAndSizes) {
    test::LocalServer server;
    const test::Account me = server.create_account({.nickname = AWKWARD_NAME});
    server.set_profile(me, {{"current_level", 3}});
    // With the own account at level 3 this makes five players, hence the five records expected
    // below. Level 3 is held twice, and the own row is expected ahead of the other.
    for (int level = 1; level <= 4; ++level) {
        const std::string name = "玩家 " + std::to_string(level);
        const auto other =
            server.create_account({.email = std::to_string(level) + "@x.org", .nickname = name});
        server.set_profile(other, {{"current_level", level}});
    }
    services::SecureTokenManager tokens(server.api_url());
    // The client fetches the boards with the own account's tokens. They are fetched once and shown
    // in all four pairs of size and language.
    tokens.save_tokens(me.access_token, me.refresh_token);
    const Json boards =
        services::SecureAPIClient(server.api_url(), tokens).get_leaderboard()["results_by_category"];

    for (const Display& display : DISPLAYS) {
        for (const Language language : {Language::ENG, Language::CHN}) {
            const std::string picture =
                "leaderboard_" + display.name() + std::string(language_name(language));
            resize(display.size);
            open({.lst_players = boards,
                  .language = language,
                  .my_user_id = me.user_id,
                  .theme = {.font_sp = display.font_sp}});
            EXPECT_EQ(rows().at(0), "1|玩家 4|4|1800|Offline");
            EXPECT_EQ(rows().at(1), "2|" + AWKWARD_NAME + " (Me)|3|1000|Online");
            EXPECT_EQ(info(), (Bilingual{"Showing 5 records", "显示 5 条记录"}(language)));
            expect_readable(picture + "_all");

            for (const Bilingual tab : {Bilingual{"Monthly", "每月排名"}, {"Weekly", "每周排名"}}) {
                select(tab(language));
                EXPECT_EQ(rows().at(0), "1|" + AWKWARD_NAME + " (Me)|3|0|Online");
                expect_readable(picture + "_" + std::string(tab.eng));
            }
            click(Bilingual{"Close", "关闭"}(language));
            // The panel reports its closing to the table beneath it, in the language it was opened
            // with.
            EXPECT_EQ(table.message, (Bilingual{"Panel closed.", "面板已关闭。"}(language)));
        }
    }
}

TEST_F(Leaderboard, MarksTheMedalsTheOwnRowAndEverySecondRow) {
    // Five ranks with the own row at 4: three medals come first, then an own row whose rank has no
    // medal colour.
    open({.lst_players = {{"all", ranking(5)}}, .my_user_id = 4, .theme = {.font_sp = 20}});

    const ui::Color inks[]{ui::Color::hex(0xFFD700), ui::Color::hex(0xC0C0C0), ui::Color::hex(0xCD7F32),
                           ui::WHITE};
    // Rows 1 and 3 share one shade and row 2 has the other. Row 4 would be due the second shade,
    // but the own row's highlight replaces it.
    const ui::Color backgrounds[]{
        {0.12, 0.12, 0.14}, {0.1, 0.1, 0.12}, {0.12, 0.12, 0.14}, {0.16, 0.14, 0.1}};
    for (std::size_t i = 0; i < 4; ++i) {
        // The ink is read from drawn pixels and needs a tolerance, whereas the background is read
        // from the widget and must match exactly.
        EXPECT_THAT(rank_ink(i), IsColor(inks[i], 0.06)) << i;
        EXPECT_EQ(row(i).background(), backgrounds[i]) << i;
    }
}

TEST_F(Leaderboard, ScrollsThroughAtMostTheWantedNumberOfRows) {
    open({.lst_players = {{"all", ranking(25)}}, .num_to_show = 20, .theme = {.font_sp = 12.5}});
    EXPECT_EQ(info(), "Showing 20 records");
    EXPECT_EQ(rows().front(), "1|P|7|90|Offline");
    // The info line counts all 20 records, but only rows in view exist as widgets, so fewer are
    // found.
    EXPECT_THAT(rows(), SizeIs(testing::Lt(20)));

    const ui::Rect view = list().window_rect();
    scroll(view.center(), -50);
    // The list ends at rank 20 although 25 were given, so the limit cuts the data and not just the
    // count.
    EXPECT_EQ(rows().back(), "20|P|7|90|Offline");
    EXPECT_TRUE(view.contains(row(rows().size() - 1).window_rect().center()));
    snapshot("leaderboard_scrolled");

    const ui::Label& info_line = get(info());
    EXPECT_DOUBLE_EQ(row(0).height(), 0.9 * info_line.height());
    resize({1000, 900});
    // Row height follows the window size: 0.9 of the info line before, equal to it now. The row is
    // fetched anew because that lays the list out first.
    EXPECT_DOUBLE_EQ(row(0).height(), info_line.height());
}

TEST_F(Leaderboard, EveryTabFillsAndIsCountedHoweverFastTheyAreSwitched) {
    open_unfilled({.lst_players = {{"all", ranking(3)}, {"monthly", ranking(2)}, {"weekly", ranking(1)}}});
    // No time passes before the next tab is picked, so the fill for Weekly is still due when
    // Monthly replaces it. The two monthly records must win.
    click("Weekly");
    select("Monthly");
    EXPECT_EQ(info(), "Showing 2 records");
    resize({1000, 700});

    for (const auto& [tab, count] : {std::pair{"All time", 3}, {"Weekly", 1}, {"Monthly", 2}}) {
        // A plain click, without the extra 0.1 s that select allows, so the rows must be readable
        // straight away.
        click(tab);
        EXPECT_THAT(rows(), SizeIs(count));
        EXPECT_EQ(info(), "Showing " + std::to_string(count) + " records");
        // With three rows at most, this corner shows the list's own background. The tolerance is
        // about one step of an 8-bit channel (1/255), tight enough to tell it from the row shades.
        EXPECT_THAT(pixel(list().window_rect().pos() + ui::Point{3, 3}), IsColor({0.1, 0.11, 0.13}, 0.004));
    }
}

TEST_F(Leaderboard, MakesTheBestOfDataOfTheWrongShape) {
    // Of the eight entries in "all" the last two survive. A record needs a numeric rank, a player
    // and a score; the user id may be missing or null, the score may be text or a number, and a
    // status that is not text counts as offline.
    open({.lst_players = Json::parse(R"({"monthly": {"rank": 1}, "all": [
              7, null, {}, {"rank": "1", "player": "text rank", "level": 1, "score": "5"},
              {"rank": 1, "player": null, "level": 1, "score": "5"},
              {"rank": 1, "player": "no score", "level": 1},
              {"rank": 1.0, "player": "no id", "level": 2, "score": 50, "status": "ONLINE"},
              {"rank": 2, "player": "null id", "level": 2, "score": "x", "status": 1, "user_id": null}]})")});
    EXPECT_THAT(rows(), ElementsAre("1.0|no id|2|50|Online", "2|null id|2|x|Offline"));
    // "monthly" is an object instead of a list and "weekly" is absent; both count as empty boards.
    for (const char* tab : {"Monthly", "Weekly"}) {
        select(tab);
        EXPECT_THAT(rows(), IsEmpty());
        EXPECT_EQ(info(), "Showing 0 records");
    }

    // Here no board exists at all, which gives a different message from a board with no records.
    for (const Json& record : {Json::object(), Json::array({1}), Json()}) {
        open({.lst_players = record});
        EXPECT_EQ(info(), "No data yet.");
    }
}

TEST_F(Leaderboard, ShieldsTheTableAndMayBeClosedBeforeItFills) {
    open_unfilled({.lst_players = {{"all", ranking(3)}}});
    click(list());
    EXPECT_EQ(table.presses, 0);
    // The panel is centred and half as wide as the window, so x = 20 lies left of it and the press
    // reaches the table.
    click(ui::Point{20, 300});
    EXPECT_EQ(table.presses, 1);

    click("Close");
    // Lets any fill that was still pending come due after the closing. It must neither touch the
    // removed panel nor keep it alive.
    time.run_for(1);
    EXPECT_TRUE(panel.expired());
}

}  // namespace
}  // namespace varnok::panels
