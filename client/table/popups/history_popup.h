#pragma once

#include <functional>
#include <vector>

#include "client/state/state.h"
#include "widgets/scene/window.h"

namespace varnok {

/// Asks how many recent tricks to see again, proposing the last of `num_tricks_list`. With nothing to choose
/// from it says so, and Confirm only closes it.
void open_history_popup(const State& state, ui::Window& window, const std::vector<int>& num_tricks_list,
                        std::function<void(int num_tricks_chosen)> on_confirm);

}  // namespace varnok
