#include "widgets/scene/file_list.h"

#include <QDir>
#include <algorithm>

#include "widgets/scene/file_rows.h"
#include "widgets/scene/scroll_view.h"

namespace varnok::ui {
namespace {

namespace fs = std::filesystem;

constexpr Color GROUND_COLOR{0.11, 0.11, 0.12};
constexpr Color PATH_COLOR{0.68, 0.7, 0.73};
constexpr Color RULE_COLOR = WHITE.with_alpha(0.12);
constexpr double LIST_RADIUS = 12;
constexpr double ROW_MARGIN = 6;

fs::path start_folder(const fs::path& wanted) {
    std::error_code error;
    const fs::path folder = fs::canonical(wanted, error);
    return fs::is_directory(folder, error) ? folder : fs::path(QDir::homePath().toStdString());
}

}  // namespace

FileList::FileList(const Options& options)
    : BoxLayout(placement_of(options), VERTICAL, ROW_MARGIN, ROW_MARGIN),
      filters_(options.filters),
      font_size_(options.font_size),
      header_(add<Widget>({.size_hint = {1, NONE}})),
      scroll_(add<ScrollView>({.bar_width = ROW_MARGIN})),
      rows_(scroll_.add<FileRows>(scroll_, options.font_size)) {
    set_background(GROUND_COLOR, LIST_RADIUS);
    header_.set_height(rows_.row_height());
    rows_.on_click.connect([this](int row, bool is_double_tap) { on_row_click(row, is_double_tap); });
    rows_.on_step.connect([this](int step) { move_cursor(rows_.cursor() + step); });
    rows_.on_enter_key.connect([this] { activate_cursor(); });
    open_folder(start_folder(options.path));
}

const std::vector<FolderEntry>& FileList::entries() const {
    return rows_.entries();
}

std::optional<Rect> FileList::reveal(std::string_view name) {
    const auto entry = std::ranges::find(entries(), name, &FolderEntry::name);
    if (entry == entries().end()) return std::nullopt;

    const auto row = static_cast<int>(entry - entries().begin());
    scroll_to_row(row);
    return rows_.row_rect(row).moved(rows_.to_window({}));
}

void FileList::focus() {
    rows_.focus();
}

void FileList::paint(Canvas& canvas) {
    const Rect header = header_.rect();
    draw_one_line(canvas, path_.string(), Padding(font_size_ / 2, 0).inside(header), 0.9 * font_size_,
                  PATH_COLOR);
    canvas.fill_rect({header.x, header.y - 1, header.width, 1}, RULE_COLOR);
}

void FileList::open_folder(fs::path folder) {
    path_ = std::move(folder);
    rows_.show(list_folder(path_, filters_));
    scroll_.set_offset(0);
    update();
    set_selection({});
}

void FileList::on_row_click(int row, bool is_double_tap) {
    if (is_double_tap) {
        // The first click of a double click on a folder has opened it: the second is not meant for its
        // content.
        if (rows_.cursor() == FileRows::NO_ROW) return;
        if (rows_.cursor() == row) return activate_cursor();
    }
    if (entries()[row].is_folder) return open_folder(entries()[row].path);
    move_cursor(row);
}

void FileList::move_cursor(int row) {
    if (!rows_.has_row(row)) return;
    rows_.set_cursor(row);
    scroll_to_row(row);
    const FolderEntry& entry = entries()[row];
    set_selection(entry.is_folder ? std::string() : entry.path.string());
}

void FileList::activate_cursor() {
    if (!rows_.has_row(rows_.cursor())) return;
    const FolderEntry& entry = entries()[rows_.cursor()];
    entry.is_folder ? open_folder(entry.path) : on_submit.emit(entry.path.string());
}

void FileList::set_selection(std::string selection) {
    if (selection == selection_) return;
    selection_ = selection;
    on_selection.emit(selection);
}

void FileList::scroll_to_row(int row) {
    const double top = row * rows_.row_height();
    const double bottom = top + rows_.row_height();
    scroll_.set_offset(std::min(top, std::max(scroll_.offset(), bottom - scroll_.height())));
}

}  // namespace varnok::ui
