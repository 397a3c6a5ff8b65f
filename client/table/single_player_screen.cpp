/*
 * Ties together a table, the renderer that draws on it and the round played on it. A press on the
 * table goes through its actions to the round, and the round draws back through the renderer. The
 * members are initialised in that order because each one takes a reference to the one before.
 */
#include "client/table/single_player_screen.h"

#include "client/table/layout/regions.h"
#include "client/table/popups/history_popup.h"

namespace varnok {

SinglePlayerScreen::SinglePlayerScreen(Context& context, ui::Window& window, std::string name,
                                       RoundSources sources)
    : Screen(std::move(name)),
      root(add<GameScreen>(context)),
      renderer_(root, window),
      round(context, renderer_, std::move(sources)) {
    build_table(root);
    connect_round(window);
}

void SinglePlayerScreen::connect_round(ui::Window& window) {
    TableActions& actions = root.actions;
    actions.start_new_game = [this] { round.start_new_game(); };
    actions.load_game = [this] { round.load_game(); };
    actions.save_game_state_local = [this] { round.save_game_state_local(); };
    actions.calling_trump = [this](rules::Suit code) { round.calling_trump(code); };
    actions.toggle_card_selection = [this](std::size_t position) { round.toggle_card_selection(position); };
    actions.reselect_cards = [this] { round.reselect_cards(); };
    actions.confirm_assign = [this] { round.confirm_assign(); };
    actions.confirm_play = [this] { round.confirm_play(); };
    actions.auto_play_toggle = [this] { round.auto_play_toggle(); };
    // The choices are asked for afresh at each press. The popup is a separate object from this
    // screen, so its callback is guarded by the screen's lifetime; the window is captured by
    // reference and must outlive the action.
    actions.show_trick_history = [this, &window] {
        open_history_popup(root.context, window, round.history_choices(),
                           ui::guarded(lifetime(), [this](int count) { round.show_trick_history(count); }));
    };
    root.on_redraw.connect([this] { round.redraw_cards(); });
}

}  // namespace varnok
