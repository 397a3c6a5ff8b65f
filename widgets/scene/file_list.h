#pragma once

#include <optional>

#include "widgets/scene/box_layout.h"
#include "widgets/scene/folder_listing.h"

namespace varnok::ui {

class FileRows;
class ScrollView;

struct FileListOptions {
    SizeHint size_hint;
    Size size{100, 100};
    Point pos;
    PosHint pos_hint;
    std::filesystem::path path;        ///< Where to start; the home folder unless this names a folder.
    std::vector<std::string> filters;  ///< See `list_folder`.
    double font_size = 15;
};

/// Chooses one file, on a dark ground. A click opens a folder or selects a file; a double click submits a
/// file.
class FileList : public BoxLayout {
public:
    using Options = FileListOptions;
    explicit FileList(const Options& options = {});

    const std::filesystem::path& path() const { return path_; }
    const std::vector<FolderEntry>& entries() const;

    /// The selected file's path; empty while there is none.
    const std::string& selection() const { return selection_; }

    /// Scrolls the entry called `name` into view, and tells where it is then, in window coordinates.
    std::optional<Rect> reveal(std::string_view name);

    /// Takes the keyboard: the arrow keys move through the list, and Enter opens or submits.
    void focus();

    /// `selection()` has changed.
    Event<std::string> on_selection;

    /// A file has been chosen: its path.
    Event<std::string> on_submit;

protected:
    void paint(Canvas& canvas) override;

private:
    void open_folder(std::filesystem::path folder);
    void on_row_click(int row, bool is_double_tap);
    void move_cursor(int row);
    void activate_cursor();
    void set_selection(std::string selection);
    void scroll_to_row(int row);

    std::filesystem::path path_;
    std::vector<std::string> filters_;
    std::string selection_;
    double font_size_;
    Widget& header_;
    ScrollView& scroll_;
    FileRows& rows_;
};

}  // namespace varnok::ui
