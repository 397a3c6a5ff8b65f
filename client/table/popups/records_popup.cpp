/*
 * Assembles the popup shown after a round from captions that it makes itself and value widgets
 * that it borrows from RecordsWidgets. The constructor lays out the bars and fills in the values
 * through show_records, which can be called again to refresh them. Opening starts a timer that
 * dismisses the popup, and dismissal detaches the borrowed widgets so that the next popup can take
 * them. create_records_widgets must have run before a popup is built, since the borrowed pointers
 * are dereferenced here.
 */
#include "client/table/popups/records_popup.h"

#include "client/dialogs/themed_popup.h"
#include "client/table/layout/fitted_text.h"
#include "client/table/layout/table_style.h"

namespace varnok {
namespace {

constexpr double SHOWING_TIME = 4;

constexpr Bilingual WON_TITLE{"Congratulations!", "恭喜!"};
constexpr Bilingual LOST_TITLE{"Oh no!", "很遗憾!"};
constexpr Bilingual WON{"You won this round!", "你赢得本局！"};
constexpr Bilingual LOST{"You lost this round.", "你输掉了本局。"};
constexpr Bilingual LEVEL{"Level: ", "等级: "};
constexpr Bilingual TITLE{"Title: ", "称号: "};
constexpr Bilingual WINNING_ROUNDS{"Total Winning Rounds: ", "总赢牌轮数: "};
constexpr Bilingual LOSING_ROUNDS{"Total Losing Rounds: ", "总输牌轮数: "};
constexpr Bilingual BEST_SCORE{"Best Winning Score: ", "最佳赢牌分数: "};
constexpr Bilingual WORST_SCORE{"Worst Losing Score: ", "最差输牌分数: "};
constexpr Bilingual CLOSE{"Close", "关闭"};

// Shares ownership with RecordsWidgets, so the widget survives this popup. The size hint is set on
// the shared widget itself and replaces the one it had.
void borrow(ui::Widget& row, const std::shared_ptr<ui::Widget>& widget, double width) {
    row.add_widget(widget).set_size_hint({width, 1});
}

}  // namespace

RecordsPopup::RecordsPopup(const State& state, RecordsWidgets& widgets, bool is_in_winning_team,
                           const PlayerRecords& records)
    : Popup(
          themed_frame(state, (is_in_winning_team ? WON_TITLE : LOST_TITLE)(state.language()), {0.35, 0.7})),
      state_(state),
      widgets_(widgets),
      content_(set_content<ui::FloatLayout>()) {
    const Bilingual& headline = is_in_winning_team ? WON : LOST;
    content_.add<ui::Label>(themed_label(state, headline(state.language()), {1, 0.1}))
        .set_pos_hint({.center_x = 0.5, .top = 1});
    add_level_bar();
    add_title_bar();
    add_records_box();
    add_close_button();
    // Overwrites whatever the borrowed widgets still show from an earlier popup.
    show_records(records);

    // The time runs from opening, not from construction, so the popup gets its full showing time
    // however late it is opened.
    on_open.connect([this] {
        ui::frame_clock().schedule_once(
            timers_, [this] { dismiss(); }, SHOWING_TIME);
    });
    // The Close button and the timer both go through dismiss, so the widgets are given back either
    // way.
    on_dismiss.connect([this] { clear_popup_content(); });
}

void RecordsPopup::show_records(const PlayerRecords& records) {
    widgets_.level_value_label->set_text(std::to_string(records.current_level));
    // The maximum goes in before the value. After a rise from a maximum of 100 to one of 250, an
    // experience of 180 would otherwise meet the old maximum of 100.
    widgets_.exp_progress_bar->set_max(static_cast<double>(records.next_level_exp));
    widgets_.exp_progress_bar->set_value(static_cast<double>(records.current_exp));
    // The belt is clamped to a picture that exists, while the title name below gets the level as
    // it is.
    widgets_.title_belt->set_source(title_belt_picture(state_.resources, records.current_title_level));
    widgets_.title_value_label->set_text(state_.texts.title_name(records.current_title_level));
    widgets_.win_value_label->set_text(std::to_string(records.total_winning_rounds));
    widgets_.lose_value_label->set_text(std::to_string(records.total_losing_rounds));
    widgets_.best_value_label->set_text(std::to_string(records.best_winning_score));
    widgets_.worst_value_label->set_text(std::to_string(records.worst_losing_score));
}

void RecordsPopup::show_rise(const std::shared_ptr<ui::Image>& animation, double seconds) {
    content_.add_widget(animation);
    // The callback holds its own pointer to the animation. If the popup is dismissed sooner,
    // detach_records_widgets takes the animation out instead, as both rise images are on its list.
    ui::frame_clock().schedule_once(
        timers_, [this, animation] { content_.remove_widget(*animation); }, seconds);
}

// Here y is the bottom edge as a share of the content's height: the level bar at 0.75 reaches up
// to 0.75 + 0.18 = 0.93.
ui::GridLayout& RecordsPopup::add_bar(int cols, double y) {
    const double spacing = state_.metrics.spacing();
    return content_.add<ui::GridLayout>({.size_hint = {1, 0.18},
                                         .pos_hint = {.center_x = 0.5, .y = y},
                                         .cols = cols,
                                         .spacing = spacing,
                                         .padding = spacing});
}

void RecordsPopup::add_caption(ui::Widget& row, const Bilingual& text, double width) {
    keep_fitted(row.add<ui::RoundedLabel>(themed_plate(state_, text(state_.language()), {width, 1})));
}

// The borrowed labels are created without any options, so the font size and colours are applied
// here, which also brings them up to date for each new popup.
void RecordsPopup::add_value(ui::Widget& row, const std::shared_ptr<ui::RoundedLabel>& label, double width) {
    label->set_font_size(state_.metrics.font_size);
    label->set_text_color(state_.theme.window_text_color);
    label->set_bg_color(state_.theme.button_color);
    borrow(row, label, width);
}

void RecordsPopup::add_level_bar() {
    // The four widths fill the row: 0.2 + 0.1 + 0.2 + 0.5 = 1.
    auto& level_bar = add_bar(4, 0.75);
    add_caption(level_bar, LEVEL, 0.2);
    borrow(level_bar, widgets_.level_star, 0.1);
    add_value(level_bar, widgets_.level_value_label, 0.2);
    borrow(level_bar, widgets_.exp_progress_bar, 0.5);
}

void RecordsPopup::add_title_bar() {
    auto& title_bar = add_bar(3, 0.62);
    add_caption(title_bar, TITLE, 0.2);
    borrow(title_bar, widgets_.title_belt, 0.2);
    add_value(title_bar, widgets_.title_value_label, 0.7);
}

void RecordsPopup::add_records_box() {
    const double spacing = 0.5 * state_.metrics.spacing();
    // Covers the height from 0.12 to 0.62, between the top of the Close button and the bottom of
    // the title bar.
    auto& records_box = content_.add<ui::GridLayout>({.size_hint = {1, 0.5},
                                                      .pos_hint = {.center_x = 0.5, .y = 0.12},
                                                      .cols = 2,
                                                      .rows = 5,
                                                      .spacing = spacing});
    // The grid has two columns, so a caption and its value must be added as a pair, in this order,
    // to land on the same row.
    const auto add_row = [&](const Bilingual& text, const std::shared_ptr<ui::RoundedLabel>& value) {
        add_caption(records_box, text, 0.7);
        add_value(records_box, value, 0.3);
    };
    add_row(WINNING_ROUNDS, widgets_.win_value_label);
    add_row(LOSING_ROUNDS, widgets_.lose_value_label);
    add_row(BEST_SCORE, widgets_.best_value_label);
    add_row(WORST_SCORE, widgets_.worst_value_label);
}

void RecordsPopup::add_close_button() {
    auto& close =
        content_.add<ui::RoundedButton>(themed_button(state_, CLOSE(state_.language()), {0.5, 0.1}));
    // With a height of 0.1 the button ends at 0.12, where the records box begins.
    close.set_pos_hint({.center_x = 0.5, .y = 0.02});
    close.on_release.connect([this] { dismiss(); });
}

void RecordsPopup::clear_popup_content() {
    // Both delayed callbacks, the self-dismissal and the removal of a rise animation, are
    // scheduled under this lifetime.
    timers_.renew();
    widgets_.detach_records_widgets();
}

}  // namespace varnok
