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
class TextBlock {
public:
    /// Wraps at `width`. If the style asks for shortening, keeps the lines that fit `height`, and at least
    /// one.
    TextBlock(const LabelOptions& style, std::optional<double> width, std::optional<double> height);

    Size size() const { return size_ * scale_; }
    std::string text() const { return layout_.text().toStdString(); }

    /// `where` is the block's rectangle, of its `size()`.
    void draw(QPainter& painter, const Rect& where, Color color) const;
    std::optional<std::string> ref_at(const Rect& where, Point point) const;

private:
    struct Link {
        int start, end;
        std::string target;
    };

    void set_markup(const std::string& markup);
    int break_lines();
    void shorten_to(int max_lines);
    void place_lines(HAlign halign, double line_pitch);

    QTextLayout layout_;
    std::vector<Link> links_;
    double scale_;
    double wrap_width_;
    Size size_;
};

}  // namespace varnok::ui
