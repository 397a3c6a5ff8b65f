/*
 * Checks an image widget mainly by the pixels that reach the window, feeding it from a local file,
 * a zip archive of frames or a download. The helpers make PNG bytes, store them under the test
 * home directory and return the path, which a test passes on as the source. Frames and downloads
 * need `time.run_for` or `time.settle` before their result can be read.
 */
#include "widgets/scene/image.h"

#include <zip.h>

#include <QBuffer>
#include <QImage>

#include "tests/support/main/log_capture.h"
#include "tests/support/main/sandbox.h"
#include "tests/support/ui/ui_test.h"
#include "widgets/clock/background_jobs.h"
#include "widgets/scene/qt_bridge.h"

namespace varnok::ui {
namespace {

using test::IsColor;
using test::IsRect;

constexpr Color RED{1, 0, 0};
constexpr Color GREEN{0, 1, 0};
constexpr Point MIDDLE{400, 300};

/// A picture of 40 × 20.
std::string png(Color color) {
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(to_qt(color));
    QBuffer buffer;
    // The buffer is not open yet; `save` opens it for writing itself.
    image.save(&buffer, "PNG");
    return buffer.data().toStdString();
}

std::string file_with(const std::string& name, const std::string& bytes) {
    test::write_file(test::home_dir() / name, bytes);
    return test::home_dir() / name;
}

std::string archive_with(const std::vector<std::pair<std::string, std::string>>& entries) {
    const std::string path = test::home_dir() / "frames.zip";
    zip_t* archive = zip_open(path.c_str(), ZIP_CREATE, nullptr);
    for (const auto& [name, bytes] : entries) {
        // With 0 as its last argument the source keeps a pointer to the bytes and no copy, and
        // they are read in `zip_close`, so `entries` has to live until then.
        zip_file_add(archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    }
    zip_close(archive);
    return path;
}

using ImageTest = test::UiTest;

TEST_F(ImageTest, FitsAndReloads) {
    auto& image = root.add<Image>({.source = file_with("misnamed.jpg", png(RED))});
    // In a window of 800 × 600 the width is the limit: 800 / 40 = 20 times, so 20 × 20 = 400 high
    // with (600 - 400) / 2 = 100 free below.
    EXPECT_THAT(image.picture_rect(), IsRect({0, 100, 800, 400}));
    EXPECT_THAT(pixel({400, 105}), IsColor(RED));
    EXPECT_THAT(pixel({400, 95}), IsColor(BLACK));
    image.set_fit_mode(FitMode::SCALE_DOWN);
    EXPECT_THAT(image.picture_rect(), IsRect({380, 290, 40, 20}));
    image.set_fit_mode(FitMode::FILL);
    EXPECT_THAT(pixel({400, 95}), IsColor(RED));

    file_with("misnamed.jpg", png(GREEN));
    image.reload();
    EXPECT_THAT(pixel(MIDDLE), IsColor(GREEN));
}

TEST_F(ImageTest, AnUnreadableSourceShowsNothing) {
    auto& image = root.add<Image>();
    for (const std::string& source :
         {std::string("missing.png"), std::string("https://a.example/no-fetcher.png"),
          file_with("text.png", "text"), file_with("text.zip", "text")}) {
        const test::LogCapture log;
        // A good picture goes in first, so an empty size proves that a failing source also clears
        // what was shown before.
        image.set_source(file_with("good.png", png(RED)));
        image.set_source(source);
        EXPECT_EQ(image.texture_size(), Size{}) << source;
        EXPECT_THAT(pixel(MIDDLE), IsColor(BLACK));
        EXPECT_THAT(log.text(), testing::HasSubstr(source));
    }
}

TEST_F(ImageTest, FramesLoopInOrderOfNameWhileInAWindow) {
    // The entries are stored out of order and with a text file between them, yet red from `1.png`
    // has to come first and the third step has to wrap round to it.
    const auto image = make<Image>(
        {.source = archive_with({{"2.png", png(GREEN)}, {"notes.txt", "no frame"}, {"1.png", png(RED)}}),
         .anim_delay = 1});
    root.add_widget(image);
    for (const Color color : {RED, GREEN, RED}) {
        EXPECT_THAT(pixel(MIDDLE), IsColor(color));
        time.run_for(1);
    }
    image->remove_from_parent();
    time.run_for(1);
    EXPECT_EQ(image->frame(), 0);
}

TEST_F(ImageTest, ADownloadShowsUnlessTheSourceHasChangedSince) {
    BackgroundJobs jobs;
    const auto fetch = [red = png(RED)](const std::string& url, std::stop_token) {
        return url.ends_with("red") ? std::optional(red) : std::nullopt;
    };
    auto& image = root.add<Image>({.source = "https://a.example/red", .fetcher = {&jobs, fetch}});
    time.settle();
    EXPECT_THAT(pixel(MIDDLE), IsColor(RED));

    // The download this starts has not been settled when the source changes, so its red bytes must
    // not replace the green file.
    image.reload();
    image.set_source(file_with("green.png", png(GREEN)));
    time.settle();
    EXPECT_THAT(pixel(MIDDLE), IsColor(GREEN));

    image.set_source("https://a.example/gone");
    time.settle();
    EXPECT_THAT(pixel(MIDDLE), IsColor(BLACK));
}

}  // namespace
}  // namespace varnok::ui
