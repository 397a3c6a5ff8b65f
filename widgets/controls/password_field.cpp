/*
 * Sets a text input and an eye button side by side, the input with four times the button's share
 * of the width. No flag for the shown state is kept here: revealed() reads it from the input, so
 * text and icon have one source.
 */
#include "widgets/controls/password_field.h"

#include "widgets/controls/repeat_interval.h"
#include "widgets/tapguard/tapguard.h"

namespace varnok::ui {
namespace {

constexpr auto ICON_OPEN = "images/eye_open.png";
constexpr auto ICON_CLOSED = "images/eye_closed.png";
constexpr double SPACING = 3;

}  // namespace

PasswordField::PasswordField(const Options& options)
    : BoxLayout(placement_of(options), HORIZONTAL, SPACING),
      password_input(add<TextInput>({.size_hint = {0.8, 1},
                                     .font_size = options.font_size,
                                     .password = true,
                                     .password_mask = options.mask_char})),
      toggle_btn(add<ImageButton>({.size_hint = {0.2, 1}, .source = ICON_CLOSED, .hover_enabled = false})) {
    bind_debounced_once(
        toggle_btn.on_press, [this] { toggle_visibility(); }, REPEAT_INTERVAL);
}

void PasswordField::toggle_visibility() {
    // revealed() is the opposite of the input's password flag, so passing it back flips the flag.
    // The icon is chosen afterwards because it must follow the new state.
    password_input.set_password(revealed());
    toggle_btn.set_source(revealed() ? ICON_OPEN : ICON_CLOSED);
}

}  // namespace varnok::ui
