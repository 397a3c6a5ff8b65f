/*
 * Runs a button that shows one choice and a list that offers the others. A release opens the list
 * at the button; a release on a row reaches on_select(), which sets the text, emits on_text if it
 * changed, and closes the list. Presses on the button itself and those that the open list reports
 * for it share one debouncer through swallows_touch().
 */
#include "widgets/controls/styled_spinner.h"

#include <algorithm>

#include "common/log.h"

namespace varnok::ui {
namespace {

/// One line of the list, lit under the mouse.
class OptionButton : public Button {
public:
    using Button::Button;

protected:
    void on_hover_changed() override { update(); }

    void paint(Canvas& canvas) override {
        Button::paint(canvas);
        // The light is left out during a press, so that it does not weaken the darker shade that
        // Button paints then.
        if (hovered() && !pressed()) canvas.fill_rect(rect(), WHITE.with_alpha(0.15));
        canvas.fill_rect({x(), top() - 1, width(), 1}, BLACK.with_alpha(0.18));
    }
};

}  // namespace

StyledSpinner::StyledSpinner(const Options& options)
    : Button({.size_hint = options.size_hint,
              .size = options.size,
              .pos = options.pos,
              .pos_hint = options.pos_hint,
              .text = options.text,
              .font_size = options.font_size,
              .color = options.selected_text_color,
              .background_color = options.selected_bg_color}),
      options_(options),
      touches_(options.touch_min_interval) {
    on_release.connect([this] { dropdown_->open_at(*this); });
    // The open list gets every press, the second half of a double click on the spinner included.
    dropdown_->on_anchor_press.connect(lifetime(), [this] {
        if (!swallows_touch()) dropdown_->dismiss();
    });
    update_dropdown();
}

void StyledSpinner::set_text(std::string text) {
    // Choosing the current value again ends here, so on_text is emitted for real changes only.
    if (text == this->text()) return;
    Button::set_text(text);
    on_text.emit(text);
}

void StyledSpinner::set_values(std::vector<std::string> values) {
    options_.values = std::move(values);
    update_dropdown();
}

void StyledSpinner::paint(Canvas& canvas) {
    Button::paint(canvas);

    // All of the arrow's measures follow the font. At size 16 the unit is 4: the arrow is centred
    // 12 from the right edge, 8 wide and 4 high, and is drawn only if the text ends more than 20
    // from that edge.
    const double unit = font_size() / 4;
    const Point arrow{right() - 3 * unit, center().y};
    const bool clear_of_text = arrow.x - 2 * unit > text_rect().right();
    if (clear_of_text) {
        canvas.stroke_line(
            {arrow + Point{-unit, unit / 2}, arrow + Point{0, -unit / 2}, arrow + Point{unit, unit / 2}},
            color(), unit / 2.5);
    }
}

bool StyledSpinner::on_touch_down(const Touch& touch) {
    // A swallowed press is reported as handled and does not reach Button, so it cannot start
    // another click.
    return swallows_touch() || Button::on_touch_down(touch);
}

void StyledSpinner::on_window_changed() {
    // Not at once: the window is in the middle of changing its tree.
    if (dropdown_->is_open())
        frame_clock().schedule_once(Owner::none(), [list = dropdown_] { list->dismiss(); });
}

void StyledSpinner::update_dropdown() {
    dropdown_->rows().clear_widgets();
    double widest = 0;
    for (const std::string& value : options_.values) {
        auto& option = dropdown_->rows().add<OptionButton>({.size_hint = {1, NONE},
                                                            .text = value,
                                                            .font_size = options_.dropdown_font_size,
                                                            .color = options_.dropdown_text_color,
                                                            .background_color = options_.dropdown_bg_color});
        option.set_height(options_.dropdown_height);
        widest = std::max(widest, option.texture_size().width);
        // The value is captured by copy because set_values() replaces the vector it came from. The
        // guard is needed because the list is shared and may outlive the spinner.
        bind_debounced_once(option.on_release, guarded(lifetime(), [this, value] { on_select(value); }),
                            REPEAT_INTERVAL);
    }
    // Leaves half a font size beyond the widest caption, 10 at size 20. Without values that margin
    // is the whole minimum.
    dropdown_->set_minimum_width(widest + options_.dropdown_font_size / 2);
}

void StyledSpinner::on_select(const std::string& value) {
    set_text(value);
    dropdown_->dismiss();
}

bool StyledSpinner::swallows_touch() {
    // Call this once per press, as both press paths consult the same debouncer.
    if (touches_.admit()) return false;
    LIB_LOG(info, "StyledSpinner: debounced extra touch_down");
    return true;
}

}  // namespace varnok::ui
