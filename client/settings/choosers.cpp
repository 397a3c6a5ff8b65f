/*
 * Builds two pickers above the table, one for avatar images and one for music files. Picking an
 * avatar writes its file name into the settings record and refreshes that seat, and the popup
 * stays open for another pick. The music chooser changes no setting itself: it passes the
 * submitted path to `select_file` and then closes.
 */
#include "client/settings/choosers.h"

#include "client/dialogs/themed_popup.h"
#include "client/table/game_screen.h"
#include "widgets/scene/file_list.h"
#include "widgets/tapguard/tapguard.h"

namespace varnok {
namespace {

constexpr Bilingual SELECT_AVATAR{"Select Avatar", "选择头像"};
constexpr Bilingual CONFIRM{"Confirm", "确定"};

constexpr ui::SizeHint CHOOSER_SIZE{0.9, 0.9};
constexpr double PICK_INTERVAL = 1;

std::vector<ui::FolderEntry> list_avatars(const Resources& resources) {
    std::vector<ui::FolderEntry> files = ui::list_folder(
        resources.avatar_path, {"avatar_*.png", "avatar_*.jpg", "avatar_*.jpeg", "avatar_*.gif"});
    // The listing can hold folders as well, and each would otherwise become a button with no image
    // behind it.
    std::erase_if(files, [](const ui::FolderEntry& entry) { return entry.is_folder; });
    return files;
}

class AvatarPopup : public ThemedPopup {
public:
    AvatarPopup(GameScreen& table, rules::Seat seat)
        : ThemedPopup(table.context,
                      themed_frame(table.context, SELECT_AVATAR(table.context.language()), CHOOSER_SIZE)),
          table_(table),
          seat_(seat) {
        const double spacing = context.metrics.spacing();
        auto& grid = column.add<ui::GridLayout>({.cols = 11, .spacing = spacing / 2, .padding = spacing});
        for (const ui::FolderEntry& file : list_avatars(context.resources)) add_avatar(grid, file);
        add_button(column, tr(CONFIRM), [this] { dismiss(); }, /*min_interval=*/0, {0.2, 0.1});
    }

private:
    void add_avatar(ui::Widget& grid, const ui::FolderEntry& file) {
        auto& button = grid.add<ui::ImageButton>({.size_hint = {0.1, 0.14}, .source = file.path});
        // The name is copied into the handler, because `file` belongs to a list that is gone once
        // the constructor has finished.
        ui::bind_debounced_once(
            button.on_press, [this, name = file.name] { select_avatar(name); }, PICK_INTERVAL);
    }

    void select_avatar(const std::string& file_name) {
        // The record keeps the bare file name, not the path. `at` throws for a seat outside the
        // record instead of writing past it.
        context.settings.params.avatar_files.at(seat_) = file_name;
        if (seat_ == 0) context.account.superseded_avatar.clear();  // Even the old one is wanted now.
        table_.update_avatar(seat_);
        table_.player_img[seat_]->reload();
    }

    GameScreen& table_;
    rules::Seat seat_;
};

}  // namespace

void select_avatar_popup(GameScreen& table, rules::Seat seat, std::function<void()> on_close) {
    const auto popup = ui::make<AvatarPopup>(table, seat);
    popup->on_dismiss.connect(std::move(on_close));
    popup->open(*table.window());
}

void choose_music(GameScreen& table, std::string title,
                  std::function<void(std::filesystem::path)> select_file) {
    const Context& context = table.context;
    const double font_size = context.metrics.font_size;
    const auto popup =
        ui::make<ui::Popup>({.size_hint = CHOOSER_SIZE, .title = std::move(title), .title_size = font_size});
    auto& files = popup->set_content<ui::FileList>({.path = context.resources.bgmusic_path,
                                                    .filters = {"*.ogg", "*.wav", "*.mp3"},
                                                    .font_size = font_size});
    // The handler lives in the popup's own content, so it refers to the popup by reference; a
    // shared pointer here would make the popup keep itself alive. `select_file` gets the path
    // before the popup is dismissed.
    const auto submit = [&view = *popup, select_file = std::move(select_file)](const std::string& path) {
        select_file(path);
        view.dismiss();
    };
    ui::bind_debounced_once(files.on_submit, submit, PICK_INTERVAL);
    popup->open(*table.window());
    files.focus();
}

}  // namespace varnok
