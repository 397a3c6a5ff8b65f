#pragma once

#include "client/account/dashboard/visit.h"
#include "client/dialogs/themed_popup.h"

namespace varnok {

inline constexpr Bilingual CLOSE_TEXT{"Close", "关闭"};
inline constexpr Bilingual CANCEL_TEXT{"Cancel", "取消"};
inline constexpr ui::Color ERROR_COLOR{1, 0, 0};

/// What the dashboard and its dialogs derive from: a popup in the language of the visit.
class DashboardDialog : public ThemedPopup {
public:
    DashboardDialog(DashboardVisit visit, const Bilingual& title, ui::SizeHint size_hint,
                    double center_y = 0.5);

protected:
    std::string tr(const Bilingual& text) const { return text(visit.language); }

    /// A callback that closes this popup, if it is still there.
    std::function<void()> closer();

    /// A centred row for buttons, at the bottom of what the column has so far.
    ui::BoxLayout& add_button_bar(ui::SizeHint size_hint, double padding = 0);

    /// Fills `bar` with Confirm, and a button that only closes the dialog.
    void add_confirm_and(const Bilingual& way_out, ui::Widget& bar, std::function<void()> on_confirm);

    /// A red line, empty at first, that wraps its text. In it the dialog says what has become of a press
    /// while the dialog stays open: the table's message line then lies under the dialog, where nobody reads
    /// it.
    ui::LabelOptions message_line(ui::SizeHint size_hint) const;

    /// Adds such a line to the column.
    ui::Label& add_message_line() { return column.add<ui::Label>(message_line({1, 0.1})); }

    DashboardVisit visit;
};

}  // namespace varnok
