/*
 * Lays children out in a grid by reducing each column and row to a fixed length and a share of the
 * spare room, then turning these into spans. Both the minimum size and the layout measure the
 * children afresh, so no measurement is kept that could go stale. Row spans count downwards from
 * the top and become upward coordinates only when a child is placed.
 */
#include "widgets/scene/grid_layout.h"

#include <algorithm>

#include "widgets/scene/axis.h"

namespace varnok::ui {
namespace {

/// A column or a row.
struct Track {
    double fixed = 0;
    double share = 0;

    // Takes maxima, so the order of the children does not matter and hints within one track do not
    // add up.
    void admit(const Wish& wish) {
        fixed = std::max(fixed, wish.fixed_length());
        share = std::max(share, wish.size_hint.value_or(0));
    }
};

double minimum_length(const std::vector<Track>& tracks, double spacing) {
    double length = gaps(tracks.size(), spacing);
    for (const Track& track : tracks) length += track.fixed;
    return length;
}

/// Each track's stretch of `room`, counted from where the first one begins.
std::vector<Span> distribute(const std::vector<Track>& tracks, double room, double spacing) {
    double shares = 0;
    for (const Track& track : tracks) shares += track.share;
    // Tracks never shrink below their fixed length; if the room is too small, they run past its
    // end.
    const double spare = std::max(0.0, room - minimum_length(tracks, spacing));

    std::vector<Span> spans;
    double cursor = 0;
    for (const Track& track : tracks) {
        // Shares are relative to their sum: a spare of 60 with shares 1 and 2 adds 20 and 40. With
        // no shares, the spare stays empty after the last track.
        spans.push_back({cursor, track.fixed + (shares > 0 ? spare * track.share / shares : 0)});
        cursor += spans.back().length + spacing;
    }
    return spans;
}

// Rounds up, so 7 children in 3 columns need 3 rows. `by` must not be zero.
std::size_t divide_up(std::size_t count, std::size_t by) {
    return (count + by - 1) / by;
}

}  // namespace

struct GridLayout::Tracks {
    std::vector<Track> cols, rows;
};

GridLayout::GridLayout(const Options& options)
    : Widget(placement_of(options)),
      cols_(options.cols),
      rows_(options.rows),
      spacing_(options.spacing),
      padding_(options.padding),
      fit_height_(options.fit_height) {}

void GridLayout::set_spacing(Spacing spacing) {
    spacing_ = spacing;
    request_layout();
}

void GridLayout::set_padding(const Padding& padding) {
    padding_ = padding;
    request_layout();
}

GridLayout::Tracks GridLayout::measure() const {
    const std::size_t count = children().size();
    // Without children, the column count could come out as zero and then be divided by below.
    if (count == 0) return {};
    // A given column count wins. With neither count, one row is assumed and all children stand
    // side by side.
    const std::size_t cols = cols_ > 0 ? cols_ : divide_up(count, std::max(rows_, 1));
    const std::size_t rows = std::max<std::size_t>(std::max(rows_, 0), divide_up(count, cols));

    Tracks tracks{std::vector<Track>(cols), std::vector<Track>(rows)};
    for (std::size_t i = 0; i < count; ++i) {
        tracks.cols[i % cols].admit(wish_x(*children()[i]));
        tracks.rows[i / cols].admit(wish_y(*children()[i]));
    }
    return tracks;
}

Size GridLayout::minimum_size() const {
    const Tracks tracks = measure();
    return {minimum_length(tracks.cols, spacing_.x) + padding_.horizontal(),
            minimum_length(tracks.rows, spacing_.y) + padding_.vertical()};
}

void GridLayout::do_layout() {
    // Must come before rect() is read, or the rows would be spread over the old height.
    if (fit_height_ && !size_hint().y) set_height(minimum_size().height);

    const Tracks tracks = measure();
    const Rect inner = padding_.inside(rect());
    const std::vector<Span> cols = distribute(tracks.cols, inner.width, spacing_.x);
    const std::vector<Span> rows = distribute(tracks.rows, inner.height, spacing_.y);

    const Children cells = children();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Widget& child = *cells[i];
        const Span col = cols[i % cols.size()];
        const Span row = rows[i / cols.size()];
        // With the inner top at 100, a row that starts at 30 and is 20 long has its bottom at 50.
        // A child that keeps its own size sits at the bottom left of its cell.
        child.set_rect({inner.x + col.start, inner.top() - row.start - row.length,
                        child.size_hint().x ? col.length : child.width(),
                        child.size_hint().y ? row.length : child.height()});
    }
}

}  // namespace varnok::ui
