#pragma once

#include "client/help/tour_geometry.h"
#include "client/state/table_metrics.h"
#include "common/language.h"
#include "widgets/controls/rounded_button.h"
#include "widgets/scene/box_layout.h"

namespace varnok {

/// The layer on which a guided tour shows its steps. It dims the window, frames one target, and points at it
/// from a panel with a message and the buttons Skip and Next. No other press gets through.
///
/// It fills the window's root and begins hidden. It never moves on by itself: see `TourController`.
class TourOverlay : public ui::Widget {
public:
    using Callback = std::function<void()>;

    /// The type follows the font size of `metrics`, which must outlive the overlay.
    explicit TourOverlay(const TableMetrics& metrics, Language language = Language::ENG);

    /// What the buttons do, in place of what they did. Either may be empty.
    void set_callbacks(Callback on_next, Callback on_skip);

    /// Captions the buttons Skip and Next.
    void set_language(Language language);

    /// Frames `target`, a window rectangle. On the last step Next reads Done.
    void show_step(const ui::Rect& target, std::string text, bool is_last = false,
                   PanelLocation location = PanelLocation::BOTTOM);
    void hide() { set_visible(false); }

    const ui::Rect& target_rect() const { return target_rect_; }
    const std::string& text() const { return msg_.text(); }
    ui::Rect panel_rect() const { return panel_.rect(); }

protected:
    void do_layout() override;
    bool on_touch_down(const ui::Touch&) override { return true; }
    bool on_scroll(double) override { return true; }

private:
    ui::RoundedButton& add_button(const Callback& callback);
    void paint_over_panel(ui::Canvas& canvas) const;

    const TableMetrics& metrics_;
    Language language_;
    ui::Rect target_rect_;
    PanelLocation panel_location_ = PanelLocation::BOTTOM;
    Callback on_next_;
    Callback on_skip_;

    ui::BoxLayout& panel_;
    ui::Label& msg_;
    ui::BoxLayout& btn_row_;
    ui::RoundedButton& btn_skip_;
    ui::RoundedButton& btn_next_;
};

}  // namespace varnok
