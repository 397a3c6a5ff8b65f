#pragma once

#include "client/round/round_controller.h"
#include "client/table/game_screen.h"
#include "client/table/table_renderer.h"
#include "widgets/scene/screen_manager.h"

namespace varnok {

/// The screen on which one person plays against three bots: the whole table, and the rounds played on it.
/// The shell makes one, and connects the actions of the buttons that lead away from the table.
class SinglePlayerScreen : public ui::Screen {
public:
    SinglePlayerScreen(Context& context, ui::Window& window, std::string name, RoundSources sources = {});

    GameScreen& root;

private:
    void connect_round(ui::Window& window);

    TableRenderer renderer_;

public:
    /// Declared last: its jobs end before anything that they draw on.
    RoundController round;
};

}  // namespace varnok
