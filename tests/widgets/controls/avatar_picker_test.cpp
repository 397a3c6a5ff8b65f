/*
 * Exercises the picture picker through the mouse and keyboard on real files in a folder below the
 * sandbox home. The helpers create pictures, open a picker on that folder and click entries by
 * name, while every path the picker announces is collected in `chosen`. The tests cover which
 * files are listed and in what order, the preview text and image, moving between folders, and
 * files that are broken, deleted or oddly named. After a selection they let virtual time pass
 * before they read the preview.
 */
#include "widgets/controls/avatar_picker.h"

#include <QImage>

#include "tests/support/main/log_capture.h"
#include "tests/support/main/sandbox.h"
#include "tests/support/ui/ui_test.h"
#include "widgets/scene/scroll_view.h"

namespace varnok::ui {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::MatchesRegex;

class AvatarPickerTest : public test::UiTest {
protected:
    AvatarPickerTest() { fs::create_directory(folder); }

    void add_picture(const fs::path& name, int width = 8, int height = 8) {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::red);
        // Lets `name` include a folder, as in "trips/x.png".
        fs::create_directories((folder / name).parent_path());
        ASSERT_TRUE(image.save(QString::fromStdString(folder / name), "PNG"));
    }

    // Replaces the previous picker, while `chosen` keeps growing across calls.
    void open_picker(Language language = Language::ENG) {
        picker = make<AvatarPicker>({.start_path = folder, .language = language});
        picker->on_choose.connect([this](const std::string& path) { chosen.push_back(path); });
        picker->open(window);
        time.settle();
    }

    void click_entry(std::string_view name) { click(picker->file_list().reveal(name).value().center()); }

    void double_click_entry(std::string_view name) {
        double_click(picker->file_list().reveal(name).value().center());
    }

    std::vector<std::string> names() const {
        std::vector<std::string> names;
        for (const FolderEntry& entry : picker->file_list().entries()) names.push_back(entry.name);
        return names;
    }

    // Canonical, so that paths reported by the picker compare equal even if the home is reached
    // through a symbolic link.
    const fs::path folder = fs::canonical(test::home_dir()) / "pictures";
    std::shared_ptr<AvatarPicker> picker;
    std::vector<fs::path> chosen;
};

TEST_F(AvatarPickerTest, AnImageIsAnExistingFileWithAKnownExtension) {
    // Case is ignored and the last extension decides. The files are empty, so their contents play
    // no part.
    for (const char* name : {"PHOTO.JPG", "scan.TIFF", "a.b.webp"}) {
        test::write_file(folder / name, "");
        EXPECT_TRUE(is_image(folder / name)) << name;
    }
    // ".png" is a name without an extension, and "album.png/inside" is there to create a folder
    // with a picture's ending for the check below.
    for (const char* name : {"image.svg", "image.jpe", "README", ".png", "album.png/inside"}) {
        test::write_file(folder / name, "");
        EXPECT_FALSE(is_image(folder / name)) << name;
    }
    EXPECT_FALSE(is_image(folder / "album.png"));
    EXPECT_FALSE(is_image(folder / "missing.png"));
}

TEST_F(AvatarPickerTest, ListsFoldersAndThenPicturesAndStartsAtHomeWithoutAUsableFolder) {
    for (const char* name :
         {"b.png", "C.JPG", "a10.gif", "a2.gif", "notes.txt", ".hidden.png", "trips/x.png"}) {
        test::write_file(folder / name, "");
    }
    // A link without a target is left out of the listing, like the text file and the hidden
    // picture.
    fs::create_symlink("nowhere", folder / "broken.png");
    open_picker();
    // Folders come first, numbers sort by value, so that a2 precedes a10, and case is ignored, so
    // that b precedes C.
    EXPECT_THAT(names(), ElementsAre("..", "trips", "a2.gif", "a10.gif", "b.png", "C.JPG"));

    // An empty path, a missing folder and a file all fall back to the home folder.
    for (const fs::path& start : {fs::path(), folder / "missing", folder / "b.png"}) {
        EXPECT_EQ(make<AvatarPicker>({.start_path = start})->file_list().path(), test::home_dir()) << start;
    }
}

TEST_F(AvatarPickerTest, PreviewsTheLastSelectionAndStaysOpenUntilCancelled) {
    add_picture("first.png");
    add_picture("me.png", 192, 108);
    open_picker();
    // With nothing selected, the button announces nothing.
    click("Select");
    EXPECT_THAT(chosen, ElementsAre());

    click_entry("first.png");
    // Too short a pause for the first preview to settle, so the text and the pixel below must both
    // come from the second picture.
    time.run_for(0.05);
    click_entry("me.png");
    time.run_for(1);
    // The size in KB is left open because it depends on the PNG encoder.
    EXPECT_THAT(as_read(picker->info_text()), MatchesRegex("\\[b]me.png\\[/b]\n[0-9]+ KB\n192x108 px"));
    EXPECT_THAT(pixel(picker->preview_img().window_rect().center()), test::IsColor({1, 0, 0}));

    click("Select");
    double_click_entry("first.png");
    EXPECT_THAT(chosen, ElementsAre(folder / "me.png", folder / "first.png"));
    // Neither a choice nor Esc closes this picker.
    key("Esc");
    ASSERT_TRUE(picker->is_open());
    click("Cancel");
    EXPECT_FALSE(picker->is_open());
}

TEST_F(AvatarPickerTest, AnUndecodableFileHasASizeButNoDimensionsAndCanBeChosenWhileItExists) {
    const test::LogCapture log;
    // Sizes are rounded to the nearest KB and halves go to the even number: 512 bytes are 0.5 and
    // show 0, 1536 are 1.5 and show 2, and 2560 are 2.5 and show 2 as well.
    const std::pair<std::size_t, std::string> sizes[] = {
        {0, "0 KB"}, {512, "0 KB"}, {1536, "2 KB"}, {2560, "2 KB"}, {1 << 20, "1024 KB"}};
    for (const auto& [bytes, text] : sizes) {
        test::write_file(folder / "x.png", std::string(bytes, 'x'));
        open_picker();
        click_entry("x.png");
        time.run_for(1);
        EXPECT_EQ(as_read(picker->info_text()), "[b]x.png[/b]\n" + text);
    }
    click("Select");
    // The entry is still selected, but the second click announces nothing because the file has
    // gone. `chosen` therefore holds one path.
    fs::remove(folder / "x.png");
    click("Select");
    EXPECT_THAT(chosen, ElementsAre(folder / "x.png"));
    EXPECT_EQ(log.text(), "");
}

TEST_F(AvatarPickerTest, AFileNameIsNeverMarkup) {
    // The name contains a colour tag, a reference tag and an escape sequence, all of which must
    // appear letter for letter in the label.
    add_picture("[color=ff0000][ref=x]&bl;.png");
    open_picker();
    click_entry("[color=ff0000][ref=x]&bl;.png");
    EXPECT_THAT(as_read(get(as_read(picker->info_text())).shown_text()),
                testing::StartsWith("[color=ff0000][ref=x]&bl;.png\n"));
}

TEST_F(AvatarPickerTest, ADoubleClickOpensOneFolderAndClearsThePreview) {
    add_picture("me.png");
    add_picture("trips/deeper/sea.png");
    open_picker(Language::CHN);
    click_entry("me.png");

    // Inside "trips" the folder "deeper" takes the second row, the very one "trips" had. If the
    // second click counted as well, the picker would end up one folder too deep.
    double_click_entry("trips");
    time.run_for(1);
    EXPECT_EQ(picker->file_list().path(), folder / "trips");
    EXPECT_EQ(picker->info_text(), "请选择一个图片文件以预览。");
    EXPECT_TRUE(get("选用").disabled());
    click_entry("..");
    EXPECT_EQ(picker->file_list().path(), folder);
}

TEST_F(AvatarPickerTest, TheKeyboardWalksALongList) {
    for (int number = 10; number < 60; ++number) add_picture("trips/" + std::to_string(number) + ".png");
    open_picker();
    // Two steps lead past ".." to "trips", which Return opens.
    for (const char* name : {"Down", "Down", "Return"}) key(name);
    // The list has 51 entries, so 60 steps run into its end and stay on 59.png. One step up gives
    // 58.png; a selection that wrapped round would end elsewhere.
    for (int step = 0; step < 60; ++step) key("Down");
    key("Up");
    key("Return");
    EXPECT_THAT(chosen, ElementsAre(folder / "trips/58.png"));
    EXPECT_GT(all<ScrollView>().front()->offset(), 0);
}

}  // namespace
}  // namespace varnok::ui
