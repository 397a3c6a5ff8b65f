#pragma once

#include <memory>

#include "client/state/state.h"
#include "widgets/controls/labeled_progress_bar.h"
#include "widgets/controls/rounded_label.h"
#include "widgets/scene/image.h"

namespace varnok {

/// What shows the player's records. The table keeps these, without a parent, and each records popup borrows
/// them.
struct RecordsWidgets {
    void create_records_widgets(const State& state);
    void detach_records_widgets();

    std::shared_ptr<ui::Image> level_star;
    std::shared_ptr<ui::Image> title_belt;
    std::shared_ptr<ui::Image> level_up_img;
    std::shared_ptr<ui::Image> title_up_img;
    std::shared_ptr<ui::LabeledProgressBar> exp_progress_bar;
    std::shared_ptr<ui::RoundedLabel> level_value_label;
    std::shared_ptr<ui::RoundedLabel> title_value_label;
    std::shared_ptr<ui::RoundedLabel> win_value_label;
    std::shared_ptr<ui::RoundedLabel> lose_value_label;
    std::shared_ptr<ui::RoundedLabel> best_value_label;
    std::shared_ptr<ui::RoundedLabel> worst_value_label;
};

/// The belt of a title level, or the nearest one that there is.
std::string title_belt_picture(const Resources& resources, std::int64_t title_level);

}  // namespace varnok
