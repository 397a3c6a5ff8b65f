#pragma once

#include <array>
#include <filesystem>
#include <string_view>

#include "common/language.h"
#include "widgets/controls/rounded_button.h"
#include "widgets/scene/file_list.h"
#include "widgets/scene/image.h"
#include "widgets/scene/popup.h"

namespace varnok::ui {

inline constexpr std::array<std::string_view, 8> IMAGE_EXTS{".png", ".jpg", ".jpeg", ".webp",
                                                            ".bmp", ".gif", ".tif",  ".tiff"};

/// Whether `path` names a regular file with one of the `IMAGE_EXTS`, in any case. Its content is not looked
/// at.
bool is_image(const std::filesystem::path& path);

struct AvatarPickerOptions {
    SizeHint size_hint;
    std::filesystem::path start_path;
    std::string title;  ///< Empty for an English default.
    Language language = Language::ENG;
    double font_size = 16;
    Color title_color = WHITE;
    HAlign title_align = HAlign::LEFT;
    std::string title_font;
    double title_size = 14;
};

/// A popup for choosing a picture: the files on the left, a preview of the selected one on the right.
/// Cancel closes it; after a choice it stays open until its opener dismisses it.
class AvatarPicker : public Popup {
public:
    using Options = AvatarPickerOptions;
    explicit AvatarPicker(const Options& options = {});

    FileList& file_list() const { return *fc_; }
    Image& preview_img() const { return *preview_img_; }
    RoundedButton& btn_use() const { return *btn_use_; }

    /// Empty while no file is selected.
    const std::string& selected_path() const { return fc_->selection(); }

    /// The markup under the preview.
    const std::string& info_text() const { return info_label_->text(); }

    /// What the Select button does.
    void on_use_this_image() { choose(selected_path()); }

    /// Select, or a double click on a file: a path for which `is_image` holds.
    Event<std::string> on_choose;

private:
    void add_file_list(Widget& grid, const Options& options);
    void add_preview(Widget& column, const Options& options);
    void add_buttons(Widget& column, const Options& options);

    void on_selection_change(const std::string& path);
    void update_dimensions();
    void choose(std::string path);

    std::string info_text_default_;
    FileList* fc_ = nullptr;
    Image* preview_img_ = nullptr;
    Label* info_label_ = nullptr;
    RoundedButton* btn_use_ = nullptr;
    ClockEvent dimensions_update_;
};

}  // namespace varnok::ui
