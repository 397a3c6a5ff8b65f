/*
 * Loads a picture from a file, an archive or a fetcher and plays its frames. Every load first
 * drops the old picture, and both ways of loading end in show(), which installs the result or logs
 * the failure. The frame timer starts over whenever the picture or the window changes.
 */
#include "widgets/scene/image.h"

#include <algorithm>

#include "common/log.h"
#include "widgets/clock/job_runner.h"
#include "widgets/scene/picture.h"
#include "widgets/scene/resource_file.h"

namespace varnok::ui {
namespace {

bool is_web_address(const std::string& source) {
    return source.starts_with("http://") || source.starts_with("https://");
}

std::unique_ptr<Picture> read_picture(const std::string& source, bool use_cache) {
    const auto file = resource_file(source);
    if (!file) return nullptr;
    return file->extension() == ".zip" ? Picture::from_archive(*file) : Picture::from_file(*file, use_cache);
}

}  // namespace

Image::Image(const Options& options)
    : Widget(placement_of(options)),
      source_(options.source),
      fit_mode_(options.fit_mode),
      nocache_(options.nocache),
      anim_delay_(options.anim_delay),
      fetcher_(options.fetcher) {
    load(!nocache_);
}

Image::~Image() = default;

void Image::set_source(std::string source) {
    if (source == source_) return;
    source_ = std::move(source);
    load(!nocache_);
}

void Image::reload() {
    load(false);
}

void Image::set_fit_mode(FitMode fit_mode) {
    fit_mode_ = fit_mode;
    update();
}

void Image::set_fetcher(ImageFetcher fetcher) {
    fetcher_ = std::move(fetcher);
    // A web source that has no picture yet gets another try with the new fetcher; a picture
    // already there stays.
    if (!picture_ && is_web_address(source_)) reload();
}

void Image::load(bool use_cache) {
    // Replaces the lifetime that an earlier download was tied to before a new one can start.
    download_.renew();
    picture_.reset();
    restart_frames();
    if (source_.empty()) return;
    // Without both a runner and a fetch function, the address is looked up like a file name.
    if (is_web_address(source_) && fetcher_.jobs && fetcher_.fetch) return download();
    show(read_picture(source_, use_cache));
}

void Image::download() {
    // The function and the address are copied into the job, so it does not read members that may
    // change while it runs.
    fetcher_.jobs->run(
        download_, [fetch = fetcher_.fetch, url = source_](std::stop_token stop) { return fetch(url, stop); },
        [this](const std::optional<std::string>& bytes) {
            show(bytes ? Picture::from_frames({QByteArray::fromStdString(*bytes)}) : nullptr);
        });
}

void Image::show(std::unique_ptr<Picture> picture) {
    if (!picture) {
        // A web address may carry a signature in its query.
        LIB_LOG(warn, "Cannot load the picture {}", source_.substr(0, source_.find('?')));
        // load() has already dropped the old picture, so the image stays empty and on_load does
        // not fire.
        return;
    }
    picture_ = std::move(picture);
    restart_frames();
    // Comes last, so handlers find the new picture at frame 0. A file given in the options is
    // loaded inside the constructor, before a handler can be connected.
    on_load.emit();
}

void Image::restart_frames() {
    next_frame_.cancel();
    // The old index could lie beyond the frames of a new picture.
    frame_ = 0;
    update();
    if (!window() || !picture_ || picture_->frame_count() < 2) return;
    const auto advance = [this] {
        frame_ = (frame_ + 1) % picture_->frame_count();
        update();
    };
    next_frame_ = frame_clock().schedule_interval(lifetime(), advance, anim_delay_);
}

void Image::on_window_changed() {
    restart_frames();
}

Size Image::texture_size() const {
    return picture_ ? picture_->size() : Size{};
}

Rect Image::picture_rect() const {
    if (!picture_) return Rect::around(center(), {});
    if (fit_mode_ == FitMode::FILL) return rect();
    const Size own = picture_->size();
    // The tighter direction decides: a 400 by 100 picture in a 200 by 100 widget gets min(0.5, 1)
    // and is drawn at 200 by 50. A negative widget size counts as zero.
    const double fit = std::max(0.0, std::min(width() / own.width, height() / own.height));
    return Rect::around(center(), own * (fit_mode_ == FitMode::SCALE_DOWN ? std::min(fit, 1.0) : fit));
}

void Image::paint(Canvas& canvas) {
    if (picture_) picture_->draw(canvas.painter(), picture_rect(), frame_);
}

}  // namespace varnok::ui
