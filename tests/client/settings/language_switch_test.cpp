/*
 * Switches the language from the settings, from the account and in the middle of a round, and
 * checks that the texts on screen follow. The first tests compare a switched table with a freshly
 * started one and with the account on the server. LanguageInARoundTest plays a stacked round by
 * clicking the table's widgets, because the host and partner marks depend on the round's state and
 * have to be rebuilt from it. Each of its tests must call become_host first, which opens the table
 * the other helpers use.
 */
#include "client/settings/language_switch.h"

#include "client/round/round_state.h"
#include "client/state/profile_sync.h"
#include "tests/client/settings/settings_test.h"
#include "tests/client/table/table_test.h"
#include "tests/support/decks/decks.h"

namespace varnok::test {
namespace {

using LanguageButtonTest = SettingsTest;

TEST_F(LanguageButtonTest, GivesTheTableThatAStartInThatLanguageGives) {
    start();
    press(*table().language_button);
    const std::vector<std::string> switched = UiDriver::texts(table());
    const std::string title = app->window.title();

    start();
    EXPECT_EQ(context().language(), Language::CHN);
    // Clears what the start itself put in the message line, so that just the lasting texts are
    // compared.
    table().show_message("");
    EXPECT_EQ(switched, UiDriver::texts(table()));
    EXPECT_EQ(title, context().texts.window_title);
}

TEST_F(LanguageButtonTest, SwitchesAlsoWhenItCannotSave) {
    start();
    block_saving();
    press(*table().language_button);
    EXPECT_EQ(table().settings_button->text(), "设置");
    // The complaint is already in the new language, so the switch has to come before the report of
    // the failed save.
    EXPECT_EQ(message(), "无法保存设置。");
}

TEST_F(OnlineSettingsTest, TheLanguageGoesToTheAccountAndComesFromIt) {
    const Account account = server.create_account();
    store_sign_in(account);
    start();
    press(*table().language_button);
    // Lets the upload reach the server before its profile is read.
    time.settle();
    EXPECT_EQ(server.profile(account)["language"], "zh-hans");
    EXPECT_EQ(table().login_button->text(), "登出");

    // Applies a language as an account supplies it, with no button pressed; the texts and the
    // window title must follow just the same.
    update_local_params(context(), Json{{"language", "en"}});
    EXPECT_EQ(table().login_button->text(), "Logout");
    EXPECT_EQ(table().player_name_label[2]->text(), context().texts.player_name_text + "2");
    EXPECT_EQ(app->window.title(), context().texts.window_title);
}

class LanguageInARoundTest : public TableTest {
protected:
    /// The player is dealt `first_cards` and calls spades.
    void become_host(const std::string& first_cards) {
        // The lambda copies the cards, as the deck is made later than this call.
        table = &open_table({.shuffled_deck = [=] { return stacked_deck({.hands = {first_cards}}); },
                             .is_connected = [](std::stop_token) { return true; }});
        click(*table->new_button);
        wait_until([&] { return !table->calling_buttons[0]->disabled(); });
        click(*table->calling_buttons[0]);
        // 33 cards are the 25 dealt and the 8 from the bottom, so the host is ready to bury.
        wait_until([&] { return table->hand_layout->children().size() == 33; });
    }

    void play_until_the_sides_are_known() {
        wait_until([&] { return !table->assign_button->disabled(); });
        for (std::size_t position = 25; position < 33; ++position) click_card(position);
        click(*table->assign_button);
        wait_until([&] { return !table->auto_play_button->disabled(); });
        click(*table->auto_play_button);
        wait_until([&] { return screen->round.state().is_partner_revealed; });
    }

    void wait_until(const ui::VirtualTime::Condition& condition) {
        // A round that stops advancing fails with the last message shown, which tells where it got
        // stuck.
        if (!time.run_until(condition)) throw std::runtime_error("Stuck at: " + table->message_label->text());
        time.run_for(0.5);
    }

    void switch_language() {
        change_gui_language(*screen);
        // The round's labels are redrawn after a short delay, so reading a mark without this would
        // find the old text.
        time.run_for(0.15);
    }

    const std::string& mark(rules::Seat seat) const { return table->player_host_label[seat]->text(); }

    GameScreen* table = nullptr;
};

TEST_F(LanguageInARoundTest, TwiceRestoresEverythingButTheMessage) {
    become_host("7♠");
    table->show_message("");
    const std::vector<std::string> english = texts();
    const std::string english_mark = mark(0);

    // Both switches run with a message on the line, yet the final texts must equal the snapshot
    // with an empty one, so a switch drops the message instead of translating it.
    table->show_message("Bury eight cards.");
    switch_language();
    EXPECT_EQ(mark(0), context.texts.player_host_text);
    // Proves that the first switch changed the mark; otherwise the comparison after the second
    // would show nothing.
    EXPECT_NE(mark(0), english_mark);
    switch_language();
    EXPECT_EQ(texts(), english);
}

TEST_F(LanguageInARoundTest, RelabelsThePartner) {
    become_host("7♠");
    play_until_the_sides_are_known();
    switch_language();
    EXPECT_EQ(mark(0), context.texts.player_host_text);
    EXPECT_EQ(mark(screen->round.state().player(0).partner_id.at(0)), context.texts.player_partner_text_1);
    EXPECT_EQ(table->auto_play_button->text(), "手动");
}

TEST_F(LanguageInARoundTest, RelabelsAHostWhoPlaysAlone) {
    become_host("7♠ 7♠");
    play_until_the_sides_are_known();
    switch_language();
    // A host with both 7♠ has no partner to mark, so his own label changes to the text for playing
    // alone.
    EXPECT_EQ(mark(0), context.texts.player_partner_text_2);
}

}  // namespace
}  // namespace varnok::test
