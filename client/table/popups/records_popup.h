#pragma once

#include "client/table/popups/records_widgets.h"
#include "widgets/scene/layouts.h"
#include "widgets/scene/popup.h"

namespace varnok {

/// The result of a round and the player's records. It closes itself a few seconds after it opens, and gives
/// back the widgets that it has borrowed.
class RecordsPopup : public ui::Popup {
public:
    RecordsPopup(const State& state, RecordsWidgets& widgets, bool is_in_winning_team,
                 const PlayerRecords& records);

    /// `records.next_level_exp` is the end of the experience bar.
    void show_records(const PlayerRecords& records);

    /// Lays `animation` over the records for a while.
    void show_rise(const std::shared_ptr<ui::Image>& animation, double seconds);

private:
    ui::GridLayout& add_bar(int cols, double y);
    void add_caption(ui::Widget& row, const Bilingual& text, double width);
    void add_value(ui::Widget& row, const std::shared_ptr<ui::RoundedLabel>& label, double width);
    void add_level_bar();
    void add_title_bar();
    void add_records_box();
    void add_close_button();
    void clear_popup_content();

    const State& state_;
    RecordsWidgets& widgets_;
    ui::FloatLayout& content_;
    ui::Lifetime timers_;
};

}  // namespace varnok
