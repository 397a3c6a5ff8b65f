#pragma once

#include "common/language.h"

namespace varnok {

struct Context;
struct State;

/// Puts `to_language` into force and loads its texts: with `is_initialization`, the table's fixed captions
/// too. Neither the settings record nor any widget is touched. Throws, changing nothing, when the file is
/// unusable.
void load_language(State& state, Language to_language, bool is_initialization);

/// The same, and tells the server if the player is signed in and online.
void set_gui_language(Context& context, Language to_language, bool is_initialization = false);

}  // namespace varnok
