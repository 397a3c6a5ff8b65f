#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "rules/gamerules/seat.h"

/// The two popups that open above the settings.
namespace varnok {

class GameScreen;

/// Offers every built-in avatar for `seat`. A pick shows on the table at once, and reaches the settings file
/// with the next save. `on_close` runs however the popup closes.
void select_avatar_popup(GameScreen& table, rules::Seat seat, std::function<void()> on_close);

/// Lets the player browse for a sound file, from the folder of the built-in music on. A submitted file closes
/// the popup and goes to `select_file`, untested.
void choose_music(GameScreen& table, std::string title,
                  std::function<void(std::filesystem::path)> select_file);

}  // namespace varnok
