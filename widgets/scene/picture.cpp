/*
 * Loads images from a file, a zip archive or encoded bytes, and paints one frame at a time, scaled
 * to device pixels. Loading measures the image but keeps no pixels: a picture holds either a path
 * or its encoded frames. Decoding waits until `draw` asks `pixmap` for a frame or size other than
 * the last one. A picture from a file can also share its scaled pixmaps through Qt's global pixmap
 * cache.
 */
#include "widgets/scene/picture.h"

#include <zip.h>

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <map>

#include "widgets/scene/qt_bridge.h"

namespace varnok::ui {
namespace {

constexpr zip_uint64_t MAX_FRAME_BYTES = 16 << 20;

/// Goes by the content and not by the name, and turns photographs upright.
class Reader : public QImageReader {
public:
    // The reader keeps only a pointer to the device, which is a temporary at each call here. Use a
    // Reader within the expression that creates it and never store one. `peek` leaves the read
    // position at the start for the decoder.
    explicit Reader(QIODevice&& device) : QImageReader(&device) {
        // To tell a format by itself, Qt first loads every plug-in that it has.
        if (device.open(QIODevice::ReadOnly) && device.peek(4) == "\x89PNG") {
            setFormat("png");
        } else {
            setDecideFormatFromContent(true);
        }
        setAutoTransform(true);
    }

    QSize upright_size() {
        // Qt reports the size as stored, before any turn. A photograph stored as 4000x3000 with a
        // quarter turn yields 3000x4000. The flag's bit is also set in a turn by 270 degrees, so
        // that case swaps the sides too.
        return transformation().testFlag(QImageIOHandler::TransformationRotate90) ? size().transposed()
                                                                                  : size();
    }
};

QSize size_of(QByteArray bytes) {
    return Reader(QBuffer(&bytes)).upright_size();
}

QByteArray read_entry(zip_t& archive, const zip_stat_t& entry) {
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(&archive, entry.index, 0),
                                                                  zip_fclose);
    // The limit is tested before the buffer is allocated. An entry that is too large, cannot be
    // opened or comes up short gives empty bytes, which `from_frames` later drops.
    if (!file || entry.size > MAX_FRAME_BYTES) return {};
    QByteArray bytes(static_cast<qsizetype>(entry.size), Qt::Uninitialized);
    return zip_fread(file.get(), bytes.data(), entry.size) == bytes.size() ? bytes : QByteArray();
}

/// Differs for a file that has been written since.
QString version_key(const std::filesystem::path& path) {
    std::error_code ignored;
    const auto written = std::filesystem::last_write_time(path, ignored).time_since_epoch().count();
    return QString::number(written) + ':' + to_qt(path.native());
}

}  // namespace

std::unique_ptr<Picture> Picture::from_file(const std::filesystem::path& path, bool use_cache) {
    auto picture = std::make_unique<Picture>();
    picture->file_ = to_qt(path.native());
    picture->size_ = Reader(QFile(picture->file_)).upright_size();
    if (use_cache) picture->cache_key_ = version_key(path);
    // The explicit move is needed because the conditional would otherwise try to copy the pointer.
    return picture->size_.isEmpty() ? nullptr : std::move(picture);
}

std::unique_ptr<Picture> Picture::from_archive(const std::filesystem::path& path) {
    const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(path.c_str(), ZIP_RDONLY, nullptr),
                                                                 zip_discard);
    if (!archive) return nullptr;

    // The map puts the frames in order of their names, whatever their order in the archive. Names
    // compare as text, so "10.png" comes before "2.png" but after "02.png".
    std::map<std::string, QByteArray> by_name;
    zip_stat_t entry;
    for (zip_uint64_t i = 0; zip_stat_index(archive.get(), i, 0, &entry) == 0; ++i) {
        by_name[entry.name] = read_entry(*archive, entry);
    }
    std::vector<QByteArray> frames;
    for (auto& [name, bytes] : by_name) frames.push_back(std::move(bytes));
    return from_frames(std::move(frames));
}

std::unique_ptr<Picture> Picture::from_frames(std::vector<QByteArray> frames) {
    // Unreadable frames go first, so that the first one left gives the size of the whole picture,
    // and a picture without any is never made.
    std::erase_if(frames, [](const QByteArray& bytes) { return size_of(bytes).isEmpty(); });
    if (frames.empty()) return nullptr;
    auto picture = std::make_unique<Picture>();
    picture->size_ = size_of(frames.front());
    picture->frames_ = std::move(frames);
    return picture;
}

void Picture::draw(QPainter& painter, const Rect& where, std::size_t frame) {
    const QTransform to_device = painter.deviceTransform();
    const QRectF exact = to_device.mapRect(to_qt(where));
    // Corner and size are rounded separately: a left edge at 10.4 and a width of 20.4 become 10
    // and 20. The size thus stays the same while the picture moves by fractions, and the scaled
    // pixmap can be reused.
    const QRect pixels(exact.topLeft().toPoint(), exact.size().toSize());
    if (pixels.isEmpty()) return;
    const QPixmap& shown = pixmap(frame, pixels.size());
    // The painter still applies its transform, so the pixel rectangle is mapped back through the
    // inverse to land exactly on those pixels.
    painter.drawPixmap(to_device.inverted().mapRect(QRectF(pixels)), shown, shown.rect());
}

const QPixmap& Picture::pixmap(std::size_t frame, QSize size) {
    if (frame == shown_frame_ && size == shown_size_) return shown_;
    // Noted before decoding, so a frame that fails is remembered as a null pixmap and not tried
    // again at each paint.
    shown_frame_ = frame;
    shown_size_ = size;

    const bool cached = !cache_key_.isEmpty();
    // The key needs no frame number, since only pictures from a file have a cache key and those
    // have a single frame.
    const QString key = QString("%1x%2:").arg(size.width()).arg(size.height()) + cache_key_;
    if (cached && QPixmapCache::find(key, &shown_)) return shown_;

    // Qt would dither a scaled palette image back into a palette.
    const QImage whole = decode(frame).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    shown_ = whole.isNull()
                 ? QPixmap()
                 : QPixmap::fromImage(whole.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    if (cached) QPixmapCache::insert(key, shown_);
    return shown_;
}

QImage Picture::decode(std::size_t frame) const {
    if (frames_.empty()) return Reader(QFile(file_)).read();
    // `frame` must be below `frame_count()`. The copy shares its data with the stored frame and is
    // there because QBuffer wants a pointer to non-const bytes.
    QByteArray bytes = frames_[frame];
    return Reader(QBuffer(&bytes)).read();
}

}  // namespace varnok::ui
