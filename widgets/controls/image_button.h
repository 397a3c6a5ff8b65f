#pragma once

#include "widgets/controls/hover_behavior.h"
#include "widgets/scene/button_behavior.h"
#include "widgets/scene/image.h"

namespace varnok::ui {

struct ImageButtonOptions {
    SizeHint size_hint = FIXED;
    Size size{50, 50};
    Point pos;
    PosHint pos_hint;
    std::string source;
    FitMode fit_mode = FitMode::CONTAIN;
    bool hover_enabled = true;
    bool disabled = false;
};

/// A picture that acts as a button. It is tinted yellow under the mouse. Its opacity follows `disabled()`,
/// at the clock's next turn.
class ImageButton : public HoverBehavior<ButtonBehavior<Image>> {
public:
    using Options = ImageButtonOptions;
    explicit ImageButton(const Options& options = {});

protected:
    void paint(Canvas& canvas) override;
    void on_enter() override { update(); }
    void on_leave() override { update(); }
    void on_disabled_changed() override { update_disabled_appearance(); }

private:
    void update_disabled_appearance();
};

}  // namespace varnok::ui
