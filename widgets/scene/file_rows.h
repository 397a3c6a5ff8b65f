#pragma once

#include <string_view>

#include "widgets/scene/folder_listing.h"
#include "widgets/scene/scroll_view.h"

namespace varnok::ui {

/// The inside of a `FileList`. One widget draws the rows that are in view, so a huge folder costs no more to
/// show than a small one.
class FileRows : public Widget {
public:
    static constexpr int NO_ROW = -1;

    FileRows(const ScrollView& view, double font_size);
    ~FileRows() override;

    const std::vector<FolderEntry>& entries() const { return entries_; }
    void show(std::vector<FolderEntry> entries);

    bool has_row(int row) const { return 0 <= row && row < std::ssize(entries_); }
    double row_height() const { return 2 * font_size_; }
    Rect row_rect(int row) const;

    /// The marked row.
    int cursor() const { return cursor_; }
    void set_cursor(int row);

    void focus();

    Event<int, bool> on_click;  ///< The row, and whether it was the second click of a double click.
    Event<int> on_step;         ///< An arrow key: 1 is down.
    Event<> on_enter_key;

protected:
    void paint(Canvas& canvas) override;
    bool on_touch_down(const Touch& touch) override;
    void on_touch_up(const Touch& touch) override;

private:
    class Keyboard;

    int row_at(Point point) const;
    void paint_row(Canvas& canvas, int row) const;

    const ScrollView& view_;
    double font_size_;
    std::vector<FolderEntry> entries_;
    int cursor_ = NO_ROW;
    bool double_tap_ = false;
    std::unique_ptr<Keyboard> keyboard_;
};

/// Plain text in `box`, with its middle left out if it is too long: both ends of a path or file name matter.
void draw_one_line(Canvas& canvas, std::string_view text, const Rect& box, double font_size, Color color,
                   HAlign align = HAlign::LEFT);

}  // namespace varnok::ui
