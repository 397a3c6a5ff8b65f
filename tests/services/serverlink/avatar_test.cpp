/*
 * Checks an avatar's way from a file on disk to the multipart upload, with the encoder and the
 * resampler beneath it. The upload tests use a signed-in client and read back what the server
 * recorded; the other two call encode_avatar() and resize_lanczos() directly. Results are decoded
 * and compared by size and pixels.
 */
#include <QImage>

#include "services/serverlink/avatar_image.h"
#include "services/serverlink/lanczos.h"
#include "tests/services/serverlink/signed_in_test.h"
#include "tests/support/main/sandbox.h"

namespace varnok::services {
namespace {

using AvatarUpload = SignedInTest;

const QColor TEAL(0, 128, 128);

/// A plain picture, in a file padded to `file_size` whose name does not tell its format.
std::filesystem::path picture_file(QSize size, const char* format, std::uintmax_t file_size) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(TEAL);
    const auto path = test::home_dir() / "头像.gif";
    EXPECT_TRUE(picture.save(QString::fromStdString(path), format));
    // Growth is filled with zero bytes after the picture; a file_size below the encoded length
    // would cut the picture off.
    std::filesystem::resize_file(path, file_size);
    return path;
}

QImage decode(const std::string& png) {
    return QImage::fromData(QByteArray::fromStdString(png), "png");
}

TEST_F(AvatarUpload, ALargePictureArrivesShrunkAsAnRgbaPng) {
    EXPECT_EQ(client.upload_avatar(picture_file({1024, 512}, "bmp", 2 * ONE_MB)),
              UserMessage{.message = "Avatar uploaded successfully."});

    const auto upload = server.requests("/api/me/avatar/").at(0);
    EXPECT_FALSE(upload.header("Accept-Language"));
    ASSERT_EQ(upload.files.size(), 1u);
    const test::RecordedFile& file = upload.files[0];
    EXPECT_THAT(file, testing::FieldsAre("avatar", "avatar.png", "image/png", testing::_));
    // The offset is 8 bytes of signature, 8 of chunk length and name, and 4 each of width and
    // height. Depth 8 with type 6 is RGBA.
    EXPECT_EQ(file.content.substr(24, 2), "\x08\x06");  // Bit depth and colour type.
    EXPECT_EQ(decode(file.content).size(), QSize(512, 256));
    EXPECT_EQ(decode(file.content).pixelColor(511, 255), TEAL);
    EXPECT_LT(file.content.size(), 10'000u);
}

TEST_F(AvatarUpload, EveryFailureHasItsText) {
    EXPECT_EQ(client.upload_avatar({}), UserMessage{.error = "No file selected"});
    EXPECT_EQ(client.upload_avatar(test::home_dir() / "missing.png"),
              UserMessage{.error = "Unexpected error during upload"});
    EXPECT_THAT(log.text(), testing::StartsWith("error Exception during avatar upload: "));
    // Neither the empty path nor the missing file gets as far as a request.
    EXPECT_EQ(last_request(), "");

    const auto picture = picture_file({8, 8}, "jpg", 5000);
    // Even a 201 counts as a failure here, and its status and body go to the log.
    answer_next(201, "created");
    EXPECT_EQ(client.upload_avatar(picture), UserMessage{.error = "Avatar upload failed."});
    EXPECT_THAT(log.text(), testing::EndsWith("error Upload failed: 201 created\n"));
    server.stop();
    EXPECT_EQ(SecureAPIClient(server.api_url(), tokens, "zh-hans").upload_avatar(picture),
              UserMessage{.error = "头像上传异常"});

    // The sign-in is checked before the path: an empty path now gives the sign-in text, not "No
    // file selected".
    tokens.clear_tokens();
    EXPECT_EQ(client.upload_avatar({}),
              UserMessage{.error = "Authentication required, please log in first."});
}

TEST(AvatarImage, TheFileSizeDecidesWhetherItShrinks) {
    // Shrinking starts one byte above ONE_MB and brings the longer side to 512: 600 * 512 / 900
    // gives 341. Smaller pictures are not enlarged, and a side that would round to 0 stays 1.
    const std::tuple<QSize, std::uintmax_t, QSize> cases[] = {{{600, 900}, ONE_MB, {600, 900}},
                                                              {{600, 900}, ONE_MB + 1, {341, 512}},
                                                              {{300, 200}, ONE_MB + 1, {300, 200}},
                                                              {{3000, 1}, ONE_MB + 1, {512, 1}}};
    for (const auto& [size, file_size, sent] : cases)
        EXPECT_EQ(decode(encode_avatar(picture_file(size, "png", file_size))).size(), sent);
}

TEST(Lanczos, RingsAtAnEdgeAndTakesNoColourFromTransparentPixels) {
    // Halving moves the edge from column 32 to column 16, which is where the checks below look.
    const auto halved_edge = [](QRgb left, QRgb right) {
        QImage edge(64, 8, QImage::Format_ARGB32);
        for (int y = 0; y < edge.height(); ++y)
            for (int x = 0; x < edge.width(); ++x) edge.setPixel(x, y, x < 32 ? left : right);
        return resize_lanczos(edge, {32, 4});
    };

    const QImage grey = halved_edge(qRgb(50, 50, 50), qRgb(200, 200, 200));
    // Columns 12 to 19. The dip to 48 and the peak of 202 lie outside the input's 50 to 200, which
    // a plain average could not produce.
    const int expected[] = {50, 51, 48, 58, 192, 202, 199, 200};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(grey.pixelColor(12 + i, 2).red(), expected[i], 1) << i;

    // Just right of the edge the result is partly transparent yet pure blue, so the hidden red had
    // no weight. rgb() leaves the alpha out of the comparison.
    const QColor fringe = halved_edge(qRgb(0, 0, 255), qRgba(255, 0, 0, 0)).pixelColor(16, 2);
    EXPECT_GT(fringe.alpha(), 0);
    EXPECT_EQ(fringe.rgb(), qRgb(0, 0, 255));
}

}  // namespace
}  // namespace varnok::services
