/*
 * Resizes an image by taking its interleaved pixels apart into one `Plane` per channel, running
 * each through a zimg filter graph and weaving the results back together. `resize_lanczos` drives
 * this: it converts to premultiplied RGBA, then reads, resamples and writes channel after channel,
 * alpha first. Source and target planes are allocated once and reused for all four channels. A
 * failure in zimg or in an allocation surfaces as an exception.
 */
#include "services/serverlink/lanczos.h"

#include <zimg.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace varnok::services {
namespace {

constexpr std::size_t ALIGNMENT = 64;  // zimg's, for every buffer and every row.
constexpr int CHANNELS = 4;
constexpr int ALPHA = 3;

using AlignedBytes = std::unique_ptr<uchar[], decltype(&std::free)>;

// Goes to the next multiple above `size`, even from an exact one: 500 gives 512, 512 gives 576 and
// 0 gives 64. `std::aligned_alloc` thus gets a multiple of its alignment and never a size of zero.
std::size_t aligned(std::size_t size) {
    return (size / ALIGNMENT + 1) * ALIGNMENT;
}

// The memory comes from `std::aligned_alloc`, so the pointer must carry `std::free`; the default
// `delete[]` would be wrong for it.
AlignedBytes allocate(std::size_t size) {
    AlignedBytes bytes(static_cast<uchar*>(std::aligned_alloc(ALIGNMENT, aligned(size))), std::free);
    if (!bytes) throw std::bad_alloc();
    return bytes;
}

/// One channel of a picture: zimg knows no interleaved pixels.
class Plane {
public:
    // `bytes_` is sized from `stride_`, so the members must stay declared in this order.
    explicit Plane(QSize size)
        : size_(size),
          stride_(aligned(static_cast<std::size_t>(size.width()))),
          bytes_(allocate(stride_ * static_cast<std::size_t>(size.height()))) {}

    // Expects a picture of the plane's own size with four bytes per pixel in the order R, G, B, A,
    // which puts alpha at offset 3.
    void read(const QImage& picture, int channel) {
        for (int y = 0; y < size_.height(); ++y) {
            const uchar* pixels = picture.constScanLine(y);
            for (int x = 0; x < size_.width(); ++x) row(y)[x] = pixels[x * CHANNELS + channel];
        }
    }

    /// Alpha must be written first: the filter overshoots, and no premultiplied colour may exceed it.
    void write(QImage& picture, int channel) const {
        for (int y = 0; y < size_.height(); ++y) {
            uchar* pixel = picture.scanLine(y);
            // With an alpha of 100, a red value that the filter raised to 104 is stored as 100.
            for (int x = 0; x < size_.width(); ++x, pixel += CHANNELS)
                pixel[channel] = channel == ALPHA ? row(y)[x] : std::min(row(y)[x], pixel[ALPHA]);
        }
    }

    zimg_image_format format() const {
        zimg_image_format format;
        zimg_image_format_default(&format, ZIMG_API_VERSION);
        format.width = static_cast<unsigned>(size_.width());
        format.height = static_cast<unsigned>(size_.height());
        format.pixel_type = ZIMG_PIXEL_BYTE;
        // Grey tells zimg that there is a single plane, whichever channel it holds, so no colour
        // conversion takes part.
        format.color_family = ZIMG_COLOR_GREY;
        format.pixel_range = ZIMG_RANGE_FULL;
        return format;
    }

    // zimg has separate types for a buffer it reads and one it writes; the template fills either.
    // The result only points into `bytes_`, so the plane must outlive it.
    template <typename Buffer>
    Buffer buffer() const {
        Buffer buffer{};
        buffer.version = ZIMG_API_VERSION;
        // This mask means that the whole plane is in memory, not a ring of a few rows.
        buffer.plane[0] = {bytes_.get(), static_cast<std::ptrdiff_t>(stride_), ZIMG_BUFFER_MAX};
        return buffer;
    }

private:
    uchar* row(int y) const { return bytes_.get() + static_cast<std::size_t>(y) * stride_; }

    QSize size_;
    std::size_t stride_;
    AlignedBytes bytes_;
};

void resample(const Plane& from, Plane& to) {
    zimg_graph_builder_params params;
    zimg_graph_builder_params_default(&params, ZIMG_API_VERSION);
    params.resample_filter = ZIMG_RESIZE_LANCZOS;
    // For the Lanczos filter this parameter is the number of lobes.
    params.filter_param_a = 3;

    const zimg_image_format from_format = from.format();
    const zimg_image_format to_format = to.format();
    const std::unique_ptr<zimg_filter_graph, decltype(&zimg_filter_graph_free)> graph(
        zimg_filter_graph_build(&from_format, &to_format, &params), zimg_filter_graph_free);

    const auto source = from.buffer<zimg_image_buffer_const>();
    const auto target = to.buffer<zimg_image_buffer>();
    std::size_t scratch = 0;
    // The order matters: a null graph must not be asked for its scratch size, and the size must be
    // known before the allocation. The temporary scratch buffer lives until the whole condition is
    // evaluated, which covers the processing call.
    if (!graph || zimg_filter_graph_get_tmp_size(graph.get(), &scratch) != ZIMG_ERROR_SUCCESS ||
        zimg_filter_graph_process(graph.get(), &source, &target, allocate(scratch).get(), nullptr, nullptr,
                                  nullptr, nullptr) != ZIMG_ERROR_SUCCESS)
        throw std::runtime_error("the picture could not be resized");
}

}  // namespace

QImage resize_lanczos(const QImage& picture, QSize size) {
    const QImage source = picture.convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QImage result(size, source.format());
    // `QImage` reports a failed allocation by being null, not by throwing. An empty `size` ends
    // here too.
    if (source.isNull() || result.isNull()) throw std::bad_alloc();

    Plane from(source.size());
    Plane to(size);
    // `result` starts uninitialised, and writing a colour reads the alpha already stored there, so
    // the loop must run 3, 2, 1, 0.
    for (int channel = ALPHA; channel >= 0; --channel) {
        from.read(source, channel);
        resample(from, to);
        to.write(result, channel);
    }
    // The image is still premultiplied, so a caller that wants plain RGBA has to convert it.
    return result;
}

}  // namespace varnok::services
