/*
 * Creates the widgets for the player's records and takes them out of whichever popup holds them,
 * so that the same objects can serve one popup after another. create_records_widgets has to run
 * first, because detaching dereferences each pointer.
 */
#include "client/table/popups/records_widgets.h"

#include <fmt/format.h>

#include <algorithm>

namespace varnok {
namespace {

constexpr std::int64_t BELT_COUNT = 10;
constexpr double RISE_SIZE = 300;

std::string picture(const Resources& resources, const std::string& name) {
    return resources.finder.must_find(resources.img_path / name);
}

// The size follows the window's scale on each axis separately: scales of 0.5 and 0.8 give 150 by
// 240.
std::shared_ptr<ui::Image> make_rise(const State& state, const char* archive, const ui::PosHint& pos_hint) {
    return ui::make<ui::Image>(
        {.size_hint = ui::FIXED,
         .size = {RISE_SIZE * state.metrics.scale_x, RISE_SIZE * state.metrics.scale_y},
         .pos_hint = pos_hint,
         .source = picture(state.resources, archive),
         .fit_mode = ui::FitMode::FILL});
}

}  // namespace

void RecordsWidgets::create_records_widgets(const State& state) {
    level_star = ui::make<ui::Image>({.source = picture(state.resources, "level_star.png")});
    title_belt = ui::make<ui::Image>(
        {.source = title_belt_picture(state.resources, state.account.player_records.current_title_level)});
    level_up_img = make_rise(state, "level_up.zip", {.center_x = 0.4, .center_y = 0.8});
    title_up_img = make_rise(state, "title_up.zip", {.center_x = 0.5, .center_y = 0.6});
    exp_progress_bar = ui::make<ui::LabeledProgressBar>();
    // Loops over the addresses of the members, so that the new labels land in the struct and not
    // in copies.
    for (auto* label : {&level_value_label, &title_value_label, &win_value_label, &lose_value_label,
                        &best_value_label, &worst_value_label}) {
        *label = ui::make<ui::RoundedLabel>();
    }
}

void RecordsWidgets::detach_records_widgets() {
    // A widget that popups borrow must be listed here, or it keeps its old parent after the popup
    // closes.
    const std::initializer_list<std::shared_ptr<ui::Widget>> all{
        level_star,       title_belt,        level_up_img,      title_up_img,
        exp_progress_bar, level_value_label, title_value_label, win_value_label,
        lose_value_label, best_value_label,  worst_value_label};
    for (const auto& widget : all) widget->remove_from_parent();
}

std::string title_belt_picture(const Resources& resources, std::int64_t title_level) {
    // Levels count from 0 and belt pictures from 1: level 0 gives belt 1, level 9 gives belt 10,
    // level 25 also gives 10 and level -3 gives 1.
    const std::int64_t belt = std::clamp<std::int64_t>(title_level, 0, BELT_COUNT - 1) + 1;
    return picture(resources, fmt::format("title_belt_{}.png", belt));
}

}  // namespace varnok
