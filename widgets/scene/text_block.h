#pragma once

#include <QTextLayout>
#include <optional>
#include <string>
#include <vector>

#include "widgets/scene/label.h"

namespace varnok::ui {

/// A label's text, broken into lines. It is as wide as its widest line.
///
/// Qt's fonts come in whole sizes, so the text is laid out at the nearest one and scaled by what remains.
/// The work is bounded by what can be shown, whatever the length of the text: no more than
/// `MOST_LAID_OUT` characters are ever laid out; when the lines must fit a height, no line below the first
/// that does not fit, and otherwise no more than `MOST_LINES`.
class TextBlock {
public:
    static constexpr qsizetype MOST_LAID_OUT = 5000;
    /// More than a window can show: at 8 px, the smallest size that reads, lines are about 11 px apart, and
    /// 200 of them fill the 2,160 px of a 4K screen. A text without a height to fit ends in "…" after them.
    static constexpr int MOST_LINES = 200;

    /// Wraps at `width`. If the style asks for it, a text taller than `height` is set smaller, and then
    /// shortened to the lines that fit, at least one.
    TextBlock(const LabelOptions& style, std::optional<double> width, std::optional<double> height);

    Size size() const { return size_ * scale_; }
    std::string text() const { return layout_.text().toStdString(); }
    /// At most the style's, less where the text had to be set smaller.
    double font_size() const { return font_size_; }

    /// `where` is the block's rectangle, of its `size()`.
    void draw(QPainter& painter, const Rect& where, Color color) const;
    std::optional<std::string> ref_at(const Rect& where, Point point) const;

private:
    struct Link {
        int start, end;
        std::string target;
    };

    void set_text(const LabelOptions& style);
    void set_markup(const std::string& markup);
    void set_font(const LabelOptions& style, double font_size);
    /// Lines in the screen's units.
    double line_pitch() const { return line_pitch_ * scale_; }
    int lines_that_fit(double height) const;
    /// Breaks the text into at most `most` lines; without a limit, into all it needs.
    int break_lines(std::optional<int> most = std::nullopt);
    bool fits(int room) { return break_lines(room + 1) <= room; }
    void shrink_to_fit(const LabelOptions& style, double height);
    /// The text must be broken into more than `max_lines` lines, as `fits` leaves it when it does not fit.
    void shorten_to(int max_lines);
    /// Ends the text in "…" on its last line that is kept; the lines above stay as they are.
    void cut_after(int max_lines);
    void place_lines(HAlign halign);

    QTextLayout layout_;
    std::vector<Link> links_;
    double font_size_ = 0;
    double scale_ = 1;
    double line_pitch_ = 0;
    double wrap_width_ = 0;
    std::optional<double> width_;
    Size size_;
};

}  // namespace varnok::ui
