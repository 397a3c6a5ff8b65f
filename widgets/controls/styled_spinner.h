#pragma once

#include <string>
#include <vector>

#include "widgets/controls/repeat_interval.h"
#include "widgets/scene/button.h"
#include "widgets/scene/drop_down.h"
#include "widgets/tapguard/tapguard.h"

namespace varnok::ui {

struct SpinnerOptions {
    SizeHint size_hint;
    Size size{100, 100};
    Point pos;
    PosHint pos_hint;
    std::string text;  ///< Need not be one of the values.
    std::vector<std::string> values;
    double font_size = 15;
    double dropdown_height = 20;  ///< Of each option.
    double dropdown_font_size = 20;
    Color dropdown_bg_color{0.2, 0.2, 0.2};
    Color dropdown_text_color = WHITE;
    Color selected_bg_color{0.3, 0.8, 0.3};
    Color selected_text_color = WHITE;
    double touch_min_interval = REPEAT_INTERVAL;  ///< A press that follows another sooner is swallowed.
};

/// A button that shows the current choice and opens the list of all of them.
class StyledSpinner : public Button {
public:
    using Options = SpinnerOptions;
    explicit StyledSpinner(const Options& options = {});

    void set_text(std::string text);

    const std::vector<std::string>& values() const { return options_.values; }
    void set_values(std::vector<std::string> values);

    DropDown& dropdown() const { return *dropdown_; }

    /// The text has changed, by a choice or by `set_text`.
    Event<std::string> on_text;

protected:
    void paint(Canvas& canvas) override;
    bool on_touch_down(const Touch& touch) override;
    void on_window_changed() override;

private:
    void update_dropdown();
    void on_select(const std::string& value);
    bool swallows_touch();

    Options options_;
    Debouncer touches_;
    std::shared_ptr<DropDown> dropdown_ = make<DropDown>();
};

}  // namespace varnok::ui
