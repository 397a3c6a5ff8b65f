/*
 * Gives the client's popups their common look: a frame described from the theme, fonts and
 * metrics, and a base popup whose single content column is filled by its subclasses.
 */
#include "client/dialogs/themed_popup.h"

#include "widgets/tapguard/tapguard.h"

namespace varnok {

ui::PopupOptions themed_frame(const State& state, std::string title, ui::SizeHint size_hint,
                              ui::PosHint pos_hint) {
    return {.size_hint = size_hint,
            .pos_hint = pos_hint,
            .title = std::move(title),
            .title_color = state.theme.window_text_color,
            .title_align = ui::HAlign::CENTER,
            .title_font = state.resources.font_bold,
            .title_size = state.metrics.font_size,
            .background_color = state.theme.background_color};
}

ThemedPopup::ThemedPopup(Context& context, const ui::PopupOptions& frame)
    : Popup(frame),
      context(context),
      column(set_content<ui::BoxLayout>(spaced_column(context, {}, /*padding=*/1))) {}

// The clock entry is tied to the popup's own lifetime, because its callback holds a bare `this`.
void ThemedPopup::dismiss_after(double seconds) {
    ui::frame_clock().schedule_once(
        lifetime(), [this] { dismiss(); }, seconds);
}

// The reference returned lets the caller adjust the button further, for example its font size or
// whether it starts disabled.
ui::RoundedButton& ThemedPopup::add_button(ui::Widget& parent, std::string text, std::function<void()> action,
                                           double min_interval, ui::SizeHint size_hint) {
    auto& button = parent.add<ui::RoundedButton>(themed_button(context, std::move(text), size_hint));
    ui::bind_debounced_once(button.on_release, std::move(action), min_interval);
    return button;
}

}  // namespace varnok
