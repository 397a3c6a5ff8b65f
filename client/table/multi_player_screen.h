/*
 * Puts a text label on a GameScreen of its own, without calling build_table or connecting an
 * action.
 */
#pragma once

#include "client/table/game_screen.h"
#include "widgets/scene/screen_manager.h"

namespace varnok {

/// A placeholder that nothing opens yet.
class MultiPlayerScreen : public ui::Screen {
public:
    MultiPlayerScreen(Context& context, std::string name)
        : Screen(std::move(name)), root(add<GameScreen>(context)) {
        root.add<ui::Label>({.text = "Multiplayer UI - loaded"});
    }

    GameScreen& root;
};

}  // namespace varnok
