/*
 * Shows a timed notice whose OK button may start out disabled and can be enabled from elsewhere
 * through a hook in the context. The button and the timer both end in a dismissal, and the closing
 * message hangs on that one signal.
 */
#include "client/dialogs/warning_popup.h"

#include "client/dialogs/themed_popup.h"

namespace varnok {
namespace {

constexpr Bilingual OK{"OK", "确定"};
constexpr Bilingual CAN_CONTINUE{"Now you can continue.", "您现在可以继续了。"};

class WarningPopup : public ThemedPopup {
public:
    WarningPopup(Context& context, const Warning& warning)
        : ThemedPopup(context,
                      themed_frame(context, warning.title, {0.5, 0.4}, {.center_x = 0.5, .center_y = 0.6})) {
        // Wrapped, so that a long message stays inside the popup.
        column.add<ui::RoundedLabel>(themed_caption(context, warning.message, {1, 0.6}))
            .set_text_box(ui::TextBox::WIDTH);
        // Adding the button also installs the hook that enables it, so a warning that starts out
        // disabled can be released from here on.
        add_ok_button().set_disabled(warning.disable_button);
        on_dismiss.connect([this] { on_warning_close(); });
        dismiss_after(warning.dismiss_timer);
    }

private:
    // The hook stays in the context after the popup has gone, so it is bound to the lifetime of
    // the button it refers to.
    ui::RoundedButton& add_ok_button() {
        auto& bar = column.add<ui::BoxLayout>(spaced_row(context, {0.4, 0.4}, /*padding=*/0.5));
        bar.set_pos_hint(ui::CENTERED);
        ui::RoundedButton& ok = add_button(bar, tr(OK), [this] { dismiss(); });
        context.hooks.enable_warning_popup_OK = ui::guarded(ok.lifetime(), [&ok] { ok.set_disabled(false); });
        return ok;
    }

    void on_warning_close() {
        context.hooks.enable_warning_popup_OK();
        context.hooks.show_message(tr(CAN_CONTINUE));
    }
};

}  // namespace

void open_warning_popup(Context& context, ui::Window& window, const Warning& warning) {
    ui::make<WarningPopup>(context, warning)->open(window);
}

}  // namespace varnok
