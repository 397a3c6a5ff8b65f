#include "widgets/scene/text_block.h"

#include <QFontMetricsF>
#include <QPainter>

#include "common/text.h"
#include "widgets/scene/fonts.h"
#include "widgets/scene/markup.h"
#include "widgets/scene/qt_bridge.h"

namespace varnok::ui {
namespace {

constexpr double UNLIMITED = 1e6;
constexpr double MIN_FONT_SIZE = 1;
constexpr QChar ELLIPSIS(0x2026);
/// Halvings of the range of font sizes when a text is set smaller: the last one is 1/64 of it.
constexpr int SHRINK_STEPS = 6;

/// Converts no more of `text` than could be laid out.
QString layout_text(std::string_view text) {
    return to_qt(utf8_prefix(text, TextBlock::MOST_LAID_OUT + 1)).replace('\n', QChar::LineSeparator);
}

QTextCharFormat format_of(const TextRun& run) {
    QTextCharFormat format;
    if (run.bold) format.setFontWeight(QFont::Bold);
    if (run.underline) format.setFontUnderline(true);
    if (run.color) format.setForeground(to_qt(*run.color));
    return format;
}

QString cut(QString text, qsizetype length) {
    text.truncate(length);
    while (!text.isEmpty() && (text.back().isSpace() || text.back().isHighSurrogate())) text.chop(1);
    return text + ELLIPSIS;
}

/// A text that is longer than can ever be shown ends in an ellipsis after the part that is laid out.
QString bounded(QString text) {
    return text.size() > TextBlock::MOST_LAID_OUT ? cut(std::move(text), TextBlock::MOST_LAID_OUT) : text;
}

}  // namespace

TextBlock::TextBlock(const LabelOptions& style, std::optional<double> width, std::optional<double> height)
    : width_(width) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
    set_font(style, style.font_size);
    set_text(style);
    if (layout_.text().isEmpty()) return;

    if (height && style.smallest_share < 1 && !fits(lines_that_fit(*height))) shrink_to_fit(style, *height);
    if (height && style.shorten) {
        const int room = lines_that_fit(*height);
        if (!fits(room)) shorten_to(room);
    } else if (break_lines(MOST_LINES + 1) > MOST_LINES) {
        cut_after(MOST_LINES);
    }
    place_lines(style.halign);
}

void TextBlock::set_text(const LabelOptions& style) {
    if (style.markup) {
        set_markup(style.text);
    } else {
        layout_.setText(bounded(layout_text(style.text)));
    }
}

void TextBlock::set_markup(const std::string& markup) {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const TextRun& run : parse_markup(markup, MOST_LAID_OUT)) {
        const int start = static_cast<int>(text.size());
        text += layout_text(run.text);
        const int end = static_cast<int>(text.size());
        formats.push_back({start, end - start, format_of(run)});
        if (run.ref) links_.push_back({start, end, *run.ref});
    }
    layout_.setText(text);
    layout_.setFormats(formats);
}

void TextBlock::set_font(const LabelOptions& style, double font_size) {
    font_size_ = std::max(font_size, MIN_FONT_SIZE);
    const QFont font = find_font(style.font_name, font_size_, style.bold);
    scale_ = font_size_ / font.pixelSize();
    wrap_width_ = width_ ? std::max(0.0, *width_) / scale_ : UNLIMITED;
    line_pitch_ = QFontMetricsF(font).height() * style.line_height;
    layout_.setFont(font);
    // Glyphs shaped in the former font are not to be reused.
    layout_.setText(layout_.text());
}

int TextBlock::lines_that_fit(double height) const {
    return std::max(1, static_cast<int>(height / line_pitch() + 1e-6));
}

int TextBlock::break_lines(std::optional<int> most) {
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(wrap_width_);
        if (most && layout_.lineCount() >= *most) break;
    }
    layout_.endLayout();
    return layout_.lineCount();
}

/// The largest size, down to the smallest share, at which the text fits; the smallest if none does.
void TextBlock::shrink_to_fit(const LabelOptions& style, double height) {
    double fitting = style.font_size * style.smallest_share;
    double too_large = style.font_size;
    set_font(style, fitting);
    if (fits(lines_that_fit(height))) {
        for (int step = 0; step < SHRINK_STEPS; ++step) {
            const double font_size = (fitting + too_large) / 2;
            set_font(style, font_size);
            (fits(lines_that_fit(height)) ? fitting : too_large) = font_size;
        }
    }
    set_font(style, fitting);
}

/// Finds the longest beginning that fits together with its ellipsis. Wrapping ends a line at a word, but
/// once the rest is cut a line may take part of the next word, so the search is not held to the lines that
/// the whole text fills. It ends before the end of the first line that cannot be kept: a beginning that
/// holds all of that line breaks above it where the whole text does, and so needs that line too. Each try
/// lays out no more lines than can be kept, and one.
void TextBlock::shorten_to(int max_lines) {
    const QString whole = layout_.text();
    const QTextLine dropped = layout_.lineAt(max_lines);
    const auto lines_for = [&](qsizetype length) {
        layout_.setText(cut(whole, length));
        return break_lines(max_lines + 1);
    };
    qsizetype kept = 0;
    qsizetype too_long = std::min(whole.size(), qsizetype{dropped.textStart() + dropped.textLength()});
    while (too_long - kept > 1) {
        const qsizetype length = (kept + too_long) / 2;
        (lines_for(length) <= max_lines ? kept : too_long) = length;
    }
    lines_for(kept);
}

/// The ellipsis takes the place of the last characters kept, as few as make room for it.
void TextBlock::cut_after(int max_lines) {
    const QString whole = layout_.text();
    const QTextLine last = layout_.lineAt(max_lines - 1);
    const qsizetype start = last.textStart();
    for (qsizetype length = start + last.textLength(); length > start; --length) {
        layout_.setText(cut(whole, length));
        if (break_lines(max_lines + 1) <= max_lines) return;
    }
}

void TextBlock::place_lines(HAlign halign) {
    const int count = layout_.lineCount();
    for (int i = 0; i < count; ++i) size_.width = std::max(size_.width, layout_.lineAt(i).naturalTextWidth());
    size_.height = count * line_pitch_;

    // One baseline grid for all lines, whichever fonts stand in for missing glyphs.
    const QFontMetricsF metrics(layout_.font());
    const double baseline = metrics.ascent() + (line_pitch_ - metrics.height()) / 2;
    for (int i = 0; i < count; ++i) {
        QTextLine line = layout_.lineAt(i);
        line.setPosition({(size_.width - line.naturalTextWidth()) * fraction(halign),
                          i * line_pitch_ + baseline - line.ascent()});
    }
}

void TextBlock::draw(QPainter& painter, const Rect& where, Color color) const {
    if (layout_.lineCount() == 0) return;
    painter.save();
    painter.translate(to_qt(where).topLeft());
    painter.scale(scale_, scale_);
    painter.setPen(to_qt(color));
    layout_.draw(&painter, {});
    painter.restore();
}

std::optional<std::string> TextBlock::ref_at(const Rect& where, Point point) const {
    const QPointF local = (to_qt(point) - to_qt(where).topLeft()) / scale_;
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        if (!line.naturalTextRect().contains(local)) continue;
        const int character = line.xToCursor(local.x(), QTextLine::CursorOnCharacter);
        for (const Link& link : links_) {
            if (link.start <= character && character < link.end) return link.target;
        }
    }
    return std::nullopt;
}

}  // namespace varnok::ui
