/*
 * Builds the panel of a tour step, lays it out, and draws the dimming, the frame and the arrow as
 * a foreground. The constructor makes the children and ties the buttons to the two stored
 * callbacks. `show_step` records the target and the side, sets the texts and asks for a layout.
 * `do_layout` turns these into sizes and positions, and `paint_over_panel` works from the panel
 * rectangle that the layout left.
 */
#include "client/help/tour_overlay.h"

#include "widgets/tapguard/tapguard.h"

namespace varnok {
namespace {

constexpr Bilingual SKIP{"Skip", "跳过"};
constexpr Bilingual NEXT{"Next", "下一步"};
constexpr Bilingual DONE{"Done", "完成"};

constexpr ui::Color PANEL_COLOR{0.12, 0.12, 0.12, 0.92};
constexpr ui::Color BORDER_COLOR{1, 1, 1, 0.25};
constexpr ui::Color DIM_COLOR{0, 0, 0, 0.35};
constexpr ui::Color POINTER_COLOR{1, 1, 0, 0.95};

constexpr double PANEL_RADIUS = 2;
constexpr double BORDER_WIDTH = 1;
constexpr double FRAME_WIDTH = 2;
constexpr double SHAFT_WIDTH = 1.6;
constexpr double BUTTON_GAP = 30;
constexpr double STEP_TAP_INTERVAL = 0.3;

class MessagePanel : public ui::BoxLayout {
public:
    MessagePanel()
        : BoxLayout(
              {.size_hint = ui::FIXED, .orientation = ui::VERTICAL, .spacing = 2, .padding = {4, 1, 4, 6}}) {
        set_background(PANEL_COLOR, PANEL_RADIUS);
    }

protected:
    void paint(ui::Canvas& canvas) override {
        canvas.stroke_rect(rect(), BORDER_COLOR, BORDER_WIDTH, PANEL_RADIUS);
    }
};

}  // namespace

// Members are initialised in the order of the class, where the callbacks stand before the buttons,
// so they exist when `add_button` takes references to them.
TourOverlay::TourOverlay(const TableMetrics& metrics, Language language)
    : metrics_(metrics),
      panel_(add<MessagePanel>()),
      msg_(panel_.add<ui::Label>(
          {.size_hint = ui::FIXED, .valign = ui::VAlign::TOP, .padding = 1, .line_height = 0.9})),
      btn_row_(panel_.add<ui::BoxLayout>({.size_hint = {1, ui::NONE}, .spacing = BUTTON_GAP})),
      btn_skip_(add_button(on_skip_)),
      btn_next_(add_button(on_next_)) {
    set_language(language);
    set_foreground([this](ui::Canvas& canvas) { paint_over_panel(canvas); });
    hide();
}

void TourOverlay::set_callbacks(Callback on_next, Callback on_skip) {
    on_next_ = std::move(on_next);
    on_skip_ = std::move(on_skip);
}

void TourOverlay::set_language(Language language) {
    language_ = language;
    btn_skip_.set_text(SKIP(language));
    btn_next_.set_text(NEXT(language));
}

void TourOverlay::show_step(const ui::Rect& target, std::string text, bool is_last, PanelLocation location) {
    target_rect_ = target;
    panel_location_ = location;
    msg_.set_text(std::move(text));
    btn_next_.set_text((is_last ? DONE : NEXT)(language_));
    // Visible before the layout is asked for, since `do_layout` returns at once while the overlay
    // is hidden.
    set_visible(true);
    request_layout();
}

void TourOverlay::do_layout() {
    if (!visible()) return;

    const double font_size = metrics_.font_size;
    msg_.set_font_size(font_size);
    // Font size and wrap width go in before `texture_size` is read, because the sizes below are
    // worked out from the height of the wrapped text.
    msg_.set_text_size(message_width(width()));
    const PanelSizes sizes = panel_sizes(size(), font_size, msg_.texture_size().height);

    msg_.set_size(sizes.message);
    for (ui::RoundedButton* button : {&btn_skip_, &btn_next_}) {
        button->set_font_size(font_size);
        button->set_size(sizes.button);
    }
    btn_row_.set_height(sizes.button.height);
    panel_.set_rect(place_panel(rect(), target_rect_, sizes.panel, panel_location_));
    update();
}

ui::RoundedButton& TourOverlay::add_button(const Callback& callback) {
    auto& button = btn_row_.add<ui::RoundedButton>();
    // Refers to the member itself and not to its present value, which is empty while the
    // constructor runs. A press therefore runs whatever `set_callbacks` stored last.
    const auto run_callback = [&callback] {
        if (callback) callback();
    };
    ui::bind_debounced_once(button.on_release, run_callback, STEP_TAP_INTERVAL);
    return button;
}

void TourOverlay::paint_over_panel(ui::Canvas& canvas) const {
    const Arrow arrow = arrow_between(panel_rect(), target_rect_, panel_location_);
    // Dimming comes first, so that the frame and the arrow drawn after it keep their full colour.
    canvas.fill_rect(rect(), DIM_COLOR);
    canvas.stroke_rect(target_rect_, POINTER_COLOR, FRAME_WIDTH);
    canvas.stroke_line({arrow.start, arrow.shaft_end}, POINTER_COLOR, SHAFT_WIDTH);
    canvas.fill_polygon({arrow.tip, arrow.left, arrow.right}, POINTER_COLOR);
}

}  // namespace varnok
