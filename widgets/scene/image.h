#pragma once

#include <optional>
#include <stop_token>
#include <string>

#include "widgets/clock/frame_clock.h"
#include "widgets/scene/widget.h"

namespace varnok::ui {

class JobRunner;
class Picture;

enum class FitMode {
    CONTAIN,     ///< As large as fits, in proportion.
    SCALE_DOWN,  ///< The same, but never enlarged.
    FILL,        ///< Stretched over the widget.
};

/// How an image gets a source that begins with "http": `fetch` runs on `jobs` and returns the bytes, or
/// nothing.
struct ImageFetcher {
    JobRunner* jobs = nullptr;
    std::function<std::optional<std::string>(const std::string& url, std::stop_token)> fetch;
};

struct ImageOptions {
    SizeHint size_hint;
    Size size{100, 100};
    Point pos;
    PosHint pos_hint;
    std::string
        source;  ///< A path, a resource key or a web address. A ".zip" holds frames, in order of name.
    FitMode fit_mode = FitMode::CONTAIN;
    bool nocache = false;
    double anim_delay = 1.0 / 12;  ///< The seconds for which each frame shows.
    ImageFetcher fetcher;
};

/// A picture, kept at the size and pixel ratio at which it is shown. Frames play in a loop, from the first,
/// while the image is in a window. A source that cannot be read is logged and shows nothing. Presses fall
/// through.
class Image : public Widget {
public:
    using Options = ImageOptions;
    explicit Image(const Options& options = {});
    ~Image() override;

    const std::string& source() const { return source_; }
    void set_source(std::string source);

    /// Reads the source again, past the cache.
    void reload();

    FitMode fit_mode() const { return fit_mode_; }
    void set_fit_mode(FitMode fit_mode);
    void set_fetcher(ImageFetcher fetcher);

    /// The picture's own size in pixels; zero while there is none.
    Size texture_size() const;

    /// Where the picture is drawn, in the coordinates of `rect()`.
    Rect picture_rect() const;

    std::size_t frame() const { return frame_; }

    /// A picture has been read or has arrived.
    Event<> on_load;

protected:
    void paint(Canvas& canvas) override;
    void on_window_changed() override;

private:
    void load(bool use_cache);
    void download();
    void show(std::unique_ptr<Picture> picture);
    void restart_frames();

    std::string source_;
    FitMode fit_mode_;
    bool nocache_;
    double anim_delay_;
    ImageFetcher fetcher_;

    std::unique_ptr<Picture> picture_;
    std::size_t frame_ = 0;
    ClockEvent next_frame_;
    Lifetime download_;
};

}  // namespace varnok::ui
