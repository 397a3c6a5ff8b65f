/*
 * Drives the application with random actions and checks after each one that the cards are still
 * complete and that the log reports no exception. One generator, started from the seed, makes the
 * choices, including those of the decks, so that a failure can be sought again with the seed and
 * step from its trace. Each step draws an action by weight, carries it out and lets a little
 * virtual time pass. Faults of the server and new sign-ins are actions like the rest, so they can
 * strike in the middle of anything.
 */
#include <QImage>
#include <random>

#include "client/round/round_state.h"
#include "platform/system/environment.h"
#include "tests/support/app/app_test.h"
#include "tests/support/decks/decks.h"
#include "tests/support/main/log_capture.h"
#include "tests/support/main/sandbox.h"

namespace varnok::test {
namespace {

// An unset or empty variable gives the fallback. Text that does not begin with a number makes
// std::stoi throw, which ends the test at once.
int setting(const char* name, int fallback) {
    const std::string text = platform::get_env(name);
    return text.empty() ? fallback : std::stoi(text);
}

bool is_button(ui::Widget& widget) {
    return dynamic_cast<ui::ButtonBehavior<ui::Label>*>(&widget) || dynamic_cast<ui::ImageButton*>(&widget);
}

/// Does whatever a person and a bad network can do, in an order that a seed decides. For a long run:
///
///     VARNOK_MONKEY_SEED=7 VARNOK_MONKEY_STEPS=20000 build-asan/bin/journey_test --gtest_filter='*Monkey*/0'
class Monkey : public OnlineAppTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // A press may land on something that opens a web page. The stub stands in for the system's
        // opener, so no browser starts.
        stub_command("xdg-open", "");
        save_returning_player();
        sign_in_again();
    }

    void step() {
        struct Action {
            int weight;
            void (Monkey::*act)();
        };
        // The weights add up to 420. A button is pressed in 240 of 420 steps, about 57 in 100,
        // while a new sign-in comes about once in 210 steps, or twice in a run of 400.
        static constexpr Action ACTIONS[] = {{240, &Monkey::press_a_button}, {60, &Monkey::press_anywhere},
                                             {40, &Monkey::play_a_card},     {20, &Monkey::type},
                                             {12, &Monkey::escape},          {8, &Monkey::scroll},
                                             {6, &Monkey::resize},           {20, &Monkey::watch},
                                             {10, &Monkey::break_a_request}, {2, &Monkey::upset_presence},
                                             {2, &Monkey::sign_in_again}};
        std::vector<int> weights;
        for (const Action& action : ACTIONS) weights.push_back(action.weight);
        (this->*ACTIONS[std::discrete_distribution(weights.begin(), weights.end())(random_)].act)();
        // Requests stay in flight, so that the next step can catch them there.
        time.advance(pick({0.0, 0.05, 0.3, 0.3, 1.0}));
    }

    /// Once the tricks have begun, no card is ever lost or doubled.
    void check_the_cards() {
        const RoundState& round = app->features.game_app()->round.state();
        // Before a round has a game state there is nothing to check.
        EXPECT_TRUE(!round.game_state || is_playable(*round.game_state));
    }

    // Must stay declared before `random_`, which is initialized from it: members are initialized
    // in the order of their declaration.
    const unsigned seed = setting("VARNOK_MONKEY_SEED", GetParam());

private:
    // The count must not be zero, as the remainder would be undefined. Callers with a list that
    // may be empty therefore return first or test it.
    int below(std::size_t count) { return random_() % count; }

    template <typename T>
    T pick(std::initializer_list<T> choices) {
        // A choice listed twice is twice as likely: of the five pauses in `step`, 0.3 comes up two
        // times in five.
        return choices.begin()[below(choices.size())];
    }

    // Braces fix the order of evaluation, so x is drawn before y in each build, and a seed keeps
    // its meaning.
    ui::Point somewhere() { return {1.0 * below(app->window.width()), 1.0 * below(app->window.height())}; }

    void press_a_button() {
        std::vector<ui::Point> places;
        for (ui::Widget* widget : user->all<ui::Widget>()) {
            // New and Load are pressed less often than the rest, or no round would get anywhere.
            const bool ends_round = widget == table().new_button || widget == table().load_button;
            // While a round runs, `below(8)` is nonzero seven times in eight, and the button is
            // then left out. The test stands last, so a number is drawn only when the rest holds.
            if (ends_round && app->features.game_app()->round.is_round_running() && below(8)) continue;
            if (is_button(*widget) && !widget->disabled()) places.push_back(widget->window_rect().center());
        }
        if (!places.empty()) user->click(places[below(places.size())]);
    }

    // One time in four it is a double click.
    void press_anywhere() { below(4) ? user->click(somewhere()) : user->double_click(somewhere()); }

    void play_a_card() {
        const auto& hand = table().hand_layout->children();
        if (hand.empty()) return;
        // Whether it is the player's turn, or the card may be played, is not asked. Refused plays
        // are part of the trial.
        user->click(hand[below(hand.size())]->pos() + ui::Point{5, 30});
        user->click(*table().play_button);
    }

    void type() {
        const auto inputs = user->all<ui::TextInput>();
        if (inputs.empty()) return;
        user->click(*inputs[below(inputs.size())]);
        // Besides valid sign-in data this offers text beyond ASCII, markup, characters with a
        // meaning in forms and addresses, and a mere blank.
        user->commit_text(
            pick<std::string>({account_.email, account_.password, "小明", "<b>A</b>[b]#1&%2{}", " "}));
    }

    void escape() { user->key("Esc"); }
    // From -4 to 4 notches, so now and then none at all.
    void scroll() { user->scroll(somewhere(), below(9) - 4); }
    void resize() { user->resize(pick<ui::Size>({{800, 600}, {1280, 720}, {640, 900}, {300, 200}})); }
    // Between 0 and 24 whole seconds, enough for the game to go on by itself.
    void watch() { time.advance(below(25)); }

    void break_a_request() {
        // The answers go wrong in different ways: an error that is not JSON, a refused sign-in,
        // success with JSON of the wrong shape, a late answer and a dropped connection.
        server.inject(pick<Fault>({{.status = 500, .body = "<html>"},
                                   {.status = 401, .body = "{}"},
                                   {.status = 200, .body = "[1]"},
                                   {.status = 200, .body = R"({"user": 7, "friends": {}, "message": []})"},
                                   {.delay = 0.2},
                                   {.drop = true}}));
    }

    void upset_presence() { below(2) ? server.close_sockets(4001) : server.drop_sockets(); }

    /// Quits in the midst of whatever is going on, and comes back with a new account.
    void sign_in_again() {
        quit();
        // A fault that nothing has met yet must not hit the requests of the new start.
        server.clear_faults();
        account_ = server.create_account({.email = fmt::format("monkey{}@example.com", random_())});
        store_sign_in(account_);
        launch();
        // The lambda keeps its own counter, so each round gets another deck, and the same seed
        // gives the same sequence of decks.
        app->features.round_sources.shuffled_deck = [next = random_()]() mutable {
            return seeded_deck(next++);
        };
        await_table();
    }

    std::mt19937 random_{seed};
    Account account_;
};

TEST_P(Monkey, BreaksNothing) {
    const int steps = setting("VARNOK_MONKEY_STEPS", 400);
    // The loop ends at the first failure, so that the trace names the step that broke something
    // and not those that followed from it.
    for (int i = 0; i < steps && !HasFailure(); ++i) {
        SCOPED_TRACE(fmt::format("seed {}, step {}", seed, i));
        // A new capture for each step ties an error message to the step in which it was logged.
        const LogCapture log(spdlog::level::err);
        step();
        check_the_cards();
        // Drawing the whole window runs the painting code too, and every tenth step is enough for
        // that.
        if (i % 10 == 0) user->grab();
        EXPECT_THAT(log.text(), testing::Not(testing::HasSubstr("failed with an exception")));
    }
}

// The end of the range is excluded, so the seeds are 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, testing::Range(0, 3));

}  // namespace
}  // namespace varnok::test
