#pragma once

namespace varnok {

class GameScreen;

/// The nickname, theme, switches, avatars and music. A theme or an avatar takes effect as it is chosen, and
/// stays when the popup is closed; the rest waits for Apply. Only Apply and Default save.
void open_settings_popup(GameScreen& table);

}  // namespace varnok
