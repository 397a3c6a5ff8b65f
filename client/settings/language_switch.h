#pragma once

namespace varnok {

class SinglePlayerScreen;

/// The language button: changes to the other language, saves that, and tells the server when signed in.
void change_gui_language(SinglePlayerScreen& screen);

/// Brings the captions, the window title, the seats and their marks into the language that has just come into
/// force. Call it once for each change: every caption is exchanged for its counterpart.
void relabel_table(SinglePlayerScreen& screen);

}  // namespace varnok
