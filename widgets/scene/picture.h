#pragma once

#include <QByteArray>
#include <QPixmap>
#include <filesystem>
#include <memory>
#include <vector>

#include "widgets/scene/geometry.h"

namespace varnok::ui {

/// The frames behind an image. They stay encoded: only the one that shows is held as pixels, at the size it
/// shows at.
class Picture {
public:
    /// Each gives null for what is no picture.
    static std::unique_ptr<Picture> from_file(const std::filesystem::path& path, bool use_cache);
    static std::unique_ptr<Picture> from_archive(const std::filesystem::path& path);
    static std::unique_ptr<Picture> from_frames(std::vector<QByteArray> frames);

    Size size() const { return {static_cast<double>(size_.width()), static_cast<double>(size_.height())}; }
    std::size_t frame_count() const { return frames_.empty() ? 1 : frames_.size(); }

    /// Draws on whole device pixels, so that the pixels are copied and not resampled again.
    void draw(QPainter& painter, const Rect& where, std::size_t frame);

private:
    const QPixmap& pixmap(std::size_t frame, QSize size);
    QImage decode(std::size_t frame) const;

    QString file_;
    QString cache_key_;  ///< Empty for a picture that is not shared through the cache.
    std::vector<QByteArray> frames_;
    QSize size_;

    QPixmap shown_;
    QSize shown_size_;
    std::size_t shown_frame_ = 0;
};

}  // namespace varnok::ui
