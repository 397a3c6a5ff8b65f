#include "services/serverlink/avatar_image.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "services/serverlink/lanczos.h"

namespace varnok::services {
namespace {

constexpr int BOX = 512;
constexpr int BEST_COMPRESSION = 100;  // Qt's scale for zlib's level 9.

bool is_large(const std::filesystem::path& file_path) {
    std::error_code unknown;
    const std::uintmax_t size = std::filesystem::file_size(file_path, unknown);
    return unknown || size > ONE_MB;
}

QImage read_picture(const std::filesystem::path& file_path) {
    QImageReader reader(QString::fromStdString(file_path.string()));
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);  // The PNG has no orientation tag, so a photo is turned upright now.
    QImage picture = reader.read();
    if (picture.isNull()) throw std::runtime_error(reader.errorString().toStdString());
    return picture;
}

QImage fit_into_box(const QImage& picture) {
    const int longer = std::max(picture.width(), picture.height());
    if (longer <= BOX) return picture;
    const auto scaled = [&](int side) {
        return std::max(1, static_cast<int>(std::lround(1.0 * side * BOX / longer)));
    };
    return resize_lanczos(picture, {scaled(picture.width()), scaled(picture.height())});
}

std::string to_png(const QImage& picture) {
    // Only the pixels go out: the source's text entries may say where and by whom it was taken.
    const QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    const QImage pixels(rgba.constBits(), rgba.width(), rgba.height(), rgba.bytesPerLine(), rgba.format());

    QBuffer buffer;
    QImageWriter writer(&buffer, "png");
    writer.setCompression(BEST_COMPRESSION);
    if (!writer.write(pixels)) throw std::runtime_error(writer.errorString().toStdString());
    return buffer.data().toStdString();
}

}  // namespace

std::string encode_avatar(const std::filesystem::path& file_path) {
    const QImage picture = read_picture(file_path);
    return to_png(is_large(file_path) ? fit_into_box(picture) : picture);
}

}  // namespace varnok::services
