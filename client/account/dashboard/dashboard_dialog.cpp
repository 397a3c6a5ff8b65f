/*
 * Gives the dashboard and its dialogs their common frame, button rows and message line. Closing
 * goes through `closer`, whose callback is tied to the dialog's lifetime and so may be kept and
 * called after the dialog has gone.
 */
#include "client/account/dashboard/dashboard_dialog.h"

namespace varnok {
namespace {

constexpr Bilingual CONFIRM{"Confirm", "确定"};
constexpr double CONFIRM_INTERVAL = 2;

}  // namespace

// The base class reads the context and the language from the parameter `visit`, and only then is
// it moved into the member of the same name, as bases are initialised before members.
DashboardDialog::DashboardDialog(DashboardVisit visit, const Bilingual& title, ui::SizeHint size_hint,
                                 double center_y)
    : ThemedPopup(visit.context(), themed_frame(visit.context(), title(visit.language), size_hint,
                                                {.center_x = 0.5, .center_y = center_y})),
      visit(std::move(visit)) {}

std::function<void()> DashboardDialog::closer() {
    return ui::guarded(lifetime(), [this] { dismiss(); });
}

ui::BoxLayout& DashboardDialog::add_button_bar(ui::SizeHint size_hint, double padding) {
    auto& bar = column.add<ui::BoxLayout>(spaced_row(context, size_hint, padding));
    bar.set_pos_hint(ui::CENTERED);
    return bar;
}

void DashboardDialog::add_confirm_and(const Bilingual& way_out, ui::Widget& bar,
                                      std::function<void()> on_confirm) {
    add_button(bar, tr(CONFIRM), std::move(on_confirm), CONFIRM_INTERVAL);
    add_button(bar, tr(way_out), closer());
}

ui::LabelOptions DashboardDialog::message_line(ui::SizeHint size_hint) const {
    return {.size_hint = size_hint,
            .font_size = 0.8 * context.metrics.font_size,
            .color = ERROR_COLOR,
            .halign = ui::HAlign::CENTER,
            .text_box = ui::TextBox::WIDTH};
}

}  // namespace varnok
