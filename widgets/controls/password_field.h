#pragma once

#include "widgets/controls/image_button.h"
#include "widgets/scene/box_layout.h"
#include "widgets/scene/text_input.h"

namespace varnok::ui {

struct PasswordFieldOptions {
    SizeHint size_hint = FIXED;
    Size size{100, 100};
    Point pos;
    PosHint pos_hint;
    double font_size = 16;
    std::string mask_char = "*";
};

/// A masked line of text, with an eye beside it that shows and hides what has been typed.
class PasswordField : public BoxLayout {
public:
    using Options = PasswordFieldOptions;
    explicit PasswordField(const Options& options = {});

    /// What has been typed, unmasked.
    std::string text() const { return password_input.text(); }

    bool revealed() const { return !password_input.password(); }
    void toggle_visibility();

    TextInput& password_input;
    ImageButton& toggle_btn;
};

}  // namespace varnok::ui
