#pragma once

#include <QImage>

namespace varnok::services {

/// The picture resampled to `size` with a three-lobe Lanczos filter. Transparent pixels lend no colour.
QImage resize_lanczos(const QImage& picture, QSize size);

}  // namespace varnok::services
