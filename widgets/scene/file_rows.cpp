#include "widgets/scene/file_rows.h"

#include <fmt/format.h>

#include <QFontMetricsF>
#include <QGraphicsRectItem>
#include <QKeyEvent>
#include <QPainter>

#include "widgets/scene/fonts.h"
#include "widgets/scene/qt_bridge.h"

namespace varnok::ui {
namespace {

constexpr Color CURSOR_COLOR{0.16, 0.42, 0.62};
constexpr Color STRIPE_COLOR = WHITE.with_alpha(0.035);
constexpr Color NAME_COLOR{0.94, 0.94, 0.95};
constexpr Color SIZE_COLOR = WHITE.with_alpha(0.6);
constexpr Color FOLDER_COLOR{0.95, 0.74, 0.3};
constexpr Color FILE_COLOR{0.78, 0.83, 0.9};
constexpr double ROW_RADIUS = 6;

std::string size_text(std::uintmax_t bytes) {
    if (bytes < 1024) return fmt::format("{} B", bytes);
    const double kilobytes = static_cast<double>(bytes) / 1024;
    if (kilobytes < 1000) return fmt::format("{:.0f} KB", kilobytes);
    return fmt::format("{:.1f} MB", kilobytes / 1024);
}

void draw_folder_icon(Canvas& canvas, const Rect& box) {
    const double unit = box.width;
    canvas.fill_rect({box.x, box.y + 0.4 * unit, 0.48 * unit, 0.52 * unit}, FOLDER_COLOR.scaled(0.8),
                     unit / 10);
    canvas.fill_rect({box.x, box.y + 0.08 * unit, unit, 0.68 * unit}, FOLDER_COLOR, unit / 10);
}

void draw_file_icon(Canvas& canvas, const Rect& box) {
    const auto at = [&](double x, double y) { return box.pos() + Point{x, y} * box.width; };
    canvas.fill_polygon({at(0.13, 0), at(0.87, 0), at(0.87, 0.7), at(0.57, 1), at(0.13, 1)}, FILE_COLOR);
    canvas.fill_polygon({at(0.57, 0.7), at(0.87, 0.7), at(0.57, 1)}, FILE_COLOR.scaled(0.7));
}

}  // namespace

/// An item without extent that holds the keyboard focus for the rows.
class FileRows::Keyboard : public QGraphicsRectItem {
public:
    explicit Keyboard(FileRows& rows) : QGraphicsRectItem(&rows.item()), rows_(rows) {
        setFlags(ItemIsFocusable | ItemHasNoContents);
    }

private:
    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
            case Qt::Key_Up: return rows_.on_step.emit(-1);
            case Qt::Key_Down: return rows_.on_step.emit(1);
            case Qt::Key_Return:
            case Qt::Key_Enter: return rows_.on_enter_key.emit();
            default: event->ignore();
        }
    }

    FileRows& rows_;
};

FileRows::FileRows(const ScrollView& view, double font_size)
    : Widget({.size_hint = {1, NONE}}),
      view_(view),
      font_size_(font_size),
      keyboard_(std::make_unique<Keyboard>(*this)) {}

FileRows::~FileRows() = default;

void FileRows::show(std::vector<FolderEntry> entries) {
    entries_ = std::move(entries);
    set_height(static_cast<double>(entries_.size()) * row_height());
    set_cursor(NO_ROW);
}

Rect FileRows::row_rect(int row) const {
    return {x(), top() - (row + 1) * row_height(), width(), row_height()};
}

void FileRows::set_cursor(int row) {
    cursor_ = row;
    update();
}

void FileRows::focus() {
    keyboard_->setFocus();
}

void FileRows::paint(Canvas& canvas) {
    const auto first = static_cast<int>(view_.offset() / row_height());
    const auto last = static_cast<int>((view_.offset() + view_.height()) / row_height());
    for (int row = first; row <= last && has_row(row); ++row) paint_row(canvas, row);
}

bool FileRows::on_touch_down(const Touch& touch) {
    double_tap_ = touch.is_double_tap;
    return true;
}

void FileRows::on_touch_up(const Touch& touch) {
    focus();
    const int row = row_at(touch.pos);
    if (has_row(row) && row == row_at(touch.start)) on_click.emit(row, double_tap_);
}

int FileRows::row_at(Point point) const {
    return rect().contains(point) ? static_cast<int>((top() - point.y) / row_height()) : NO_ROW;
}

void FileRows::paint_row(Canvas& canvas, int row) const {
    const FolderEntry& entry = entries_[row];
    const Rect line = row_rect(row);
    if (row == cursor_) {
        canvas.fill_rect(line, CURSOR_COLOR, ROW_RADIUS);
    } else if (row % 2 == 1) {
        canvas.fill_rect(line, STRIPE_COLOR, ROW_RADIUS);
    }

    const double em = font_size_;
    const Rect icon = Rect::around({line.x + 1.1 * em, line.center().y}, {1.1 * em, 1.1 * em});
    const Rect text = Padding(2.2 * em, 0, 0.8 * em, 0).inside(line);
    if (entry.is_folder) {
        draw_folder_icon(canvas, icon);
        draw_one_line(canvas, entry.name, text, em, NAME_COLOR);
    } else {
        draw_file_icon(canvas, icon);
        draw_one_line(canvas, entry.name, Padding(0, 0, 4.5 * em, 0).inside(text), em, NAME_COLOR);
        draw_one_line(canvas, size_text(entry.bytes), text, 0.85 * em, SIZE_COLOR, HAlign::RIGHT);
    }
}

void draw_one_line(Canvas& canvas, std::string_view text, const Rect& box, double font_size, Color color,
                   HAlign align) {
    const QFont font = find_font({}, font_size);
    const QFontMetricsF metrics(font);
    const QString shown = metrics.elidedText(to_qt(text).simplified(), Qt::ElideMiddle, box.width);
    const Point baseline{box.x + fraction(align) * (box.width - metrics.horizontalAdvance(shown)),
                         box.center().y - metrics.capHeight() / 2};

    QPainter& painter = canvas.painter();
    painter.setFont(font);
    painter.setPen(to_qt(color));
    painter.drawText(to_qt(baseline), shown);
}

}  // namespace varnok::ui
