/*
 * Builds a popup with a file list beside a preview, an info label and two buttons. A selection in
 * the list goes to `on_selection_change`, which sets the preview, the text and the state of the
 * Select button together, and schedules a later step that adds the picture's dimensions to the
 * text. The Select button and the list's submit event both end in `choose`, which tests the path
 * again before it emits `on_choose`. The child widgets are kept as plain pointers, filled in while
 * the constructor builds the layout.
 */
#include "widgets/controls/avatar_picker.h"

#include <fmt/format.h>

#include <QImageReader>
#include <algorithm>

#include "common/text.h"
#include "widgets/scene/grid_layout.h"
#include "widgets/scene/markup.h"
#include "widgets/scene/qt_bridge.h"

namespace varnok::ui {
namespace {

namespace fs = std::filesystem;

constexpr auto DEFAULT_TITLE = "Choose an avatar image";
constexpr Bilingual INFO_TEXT_DEFAULT{"Select an image file to preview.", "请选择一个图片文件以预览。"};
constexpr Bilingual CANCEL{"Cancel", "取消"};
constexpr Bilingual SELECT{"Select", "选用"};

constexpr Color PREVIEW_BG_COLOR{0.2, 0.2, 0.2};
constexpr double PREVIEW_RADIUS = 12;
constexpr double EMPTY_PREVIEW_OPACITY = 0.25;
constexpr double DIMENSIONS_DELAY = 0.1;

/// The name in bold, over the size if that can be read.
std::string describe_file(const fs::path& path) {
    std::error_code error;
    const auto bytes = static_cast<double>(fs::file_size(path, error));
    // The name is escaped so that brackets in it are not read as markup. If the size cannot be
    // read, the second line stays empty; 3072 bytes show as "3 KB".
    return fmt::format("[b]{}[/b]\n{}", escape_markup(isolate(path.filename().string())),
                       error ? "" : fmt::format("{:.0f} KB", bytes / 1024));
}

}  // namespace

bool is_image(const fs::path& path) {
    std::error_code error;
    // The extension is compared in lower case, so "A.PNG" matches ".png". The file system is asked
    // only after a match, and through an error code, so a missing file gives false instead of an
    // exception.
    return std::ranges::count(IMAGE_EXTS, to_lower(path.extension().string())) > 0 &&
           fs::is_regular_file(path, error);
}

AvatarPicker::AvatarPicker(const Options& options)
    : Popup({.size_hint = options.size_hint,
             .title = options.title.empty() ? DEFAULT_TITLE : options.title,
             .title_color = options.title_color,
             .title_align = options.title_align,
             .title_font = options.title_font,
             .title_size = options.title_size,
             .auto_dismiss = false}),
      info_text_default_(INFO_TEXT_DEFAULT(options.language)) {
    auto& grid = set_content<GridLayout>({.cols = 2, .spacing = 12, .padding = 12});
    add_file_list(grid, options);
    auto& column = grid.add<BoxLayout>({.size_hint = {0.5, 1}, .orientation = VERTICAL, .spacing = 8});
    add_preview(column, options);
    add_buttons(column, options);

    // An empty path has no extension and so counts as no image: the popup starts with the default
    // text, a faint preview and Select disabled. This must follow the three add calls, since it
    // uses the widgets they create.
    on_selection_change({});
    // The focus is set from the clock and not inside the open handler. Tying the callback to the
    // lifetime drops it if the popup is gone by then.
    on_open.connect([this] { frame_clock().schedule_once(lifetime(), [this] { fc_->focus(); }); });
}

void AvatarPicker::add_file_list(Widget& grid, const Options& options) {
    std::vector<std::string> filters;
    for (const std::string_view extension : IMAGE_EXTS) filters.push_back(fmt::format("*{}", extension));

    fc_ = &grid.add<FileList>({.size_hint = {0.5, 1},
                               .path = options.start_path,
                               .filters = filters,
                               .font_size = 0.85 * options.font_size});
    fc_->on_selection.connect([this](const std::string& path) { on_selection_change(path); });
    fc_->on_submit.connect([this](const std::string& path) { choose(path); });
}

void AvatarPicker::add_preview(Widget& column, const Options& options) {
    auto& preview_container = column.add<BoxLayout>({.size_hint = {1, 0.6}});
    preview_container.set_background(PREVIEW_BG_COLOR, PREVIEW_RADIUS);
    preview_img_ = &preview_container.add<Image>({.nocache = true});
    info_label_ = &column.add<Label>({.size_hint = {1, 0.2},
                                      .font_size = options.font_size,
                                      .halign = HAlign::CENTER,
                                      .text_box = TextBox::WIDTH,
                                      .markup = true});
}

void AvatarPicker::add_buttons(Widget& column, const Options& options) {
    auto& row =
        column.add<BoxLayout>({.size_hint = {0.6, 0.1}, .pos_hint = {.center_x = 0.5}, .spacing = 10});
    const auto add_button = [&](const Bilingual& text) -> RoundedButton& {
        return row.add<RoundedButton>(
            {.size_hint = {0.5, 1}, .text = text(options.language), .font_size = options.font_size});
    };
    add_button(CANCEL).on_release.connect([this] { dismiss(); });
    btn_use_ = &add_button(SELECT);
    btn_use_->on_release.connect([this] { on_use_this_image(); });
}

// The name and file type decide the opacity, the button and the text, while readable content
// decides only whether the image gets a source. A text file named "a.png" therefore shows its name
// and size over an empty preview.
void AvatarPicker::on_selection_change(const std::string& path) {
    const bool preview_visible = is_image(path);
    // A file that only has a picture's name is no fault of the program's: keep it from the image, which would
    // log.
    const bool readable = preview_visible && QImageReader(to_qt(path)).canRead();

    preview_img_->set_source(readable ? path : "");
    preview_img_->set_opacity(preview_visible ? 1 : EMPTY_PREVIEW_OPACITY);
    btn_use_->set_disabled(!preview_visible);
    info_label_->set_text(preview_visible ? describe_file(path) : info_text_default_);

    // `update_dimensions` appends to whatever the label shows, so an update left over from the
    // previous selection would write a second line of dimensions under the new text.
    dimensions_update_.cancel();
    if (preview_visible) {
        dimensions_update_ = frame_clock().schedule_once(
            lifetime(), [this] { update_dimensions(); }, DIMENSIONS_DELAY);
    }
}

void AvatarPicker::update_dimensions() {
    const auto [width, height] = preview_img_->texture_size();
    // Until the texture has a positive width and height the text stays as it is; 640 by 480 adds
    // the line "640x480 px".
    if (width > 0 && height > 0) {
        info_label_->set_text(fmt::format("{}\n{:.0f}x{:.0f} px", info_text(), width, height));
    }
}

void AvatarPicker::choose(std::string path) {
    // The file may have vanished since it was selected, and a submit from the list does not pass
    // through the button's disabled state, so the path is tested here too. The path is held by
    // value, so a handler that changes the selection does not alter it.
    if (is_image(path)) on_choose.emit(path);
}

}  // namespace varnok::ui
