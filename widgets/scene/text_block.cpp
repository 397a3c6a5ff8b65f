#include "widgets/scene/text_block.h"

#include <QFontMetricsF>
#include <QPainter>

#include "widgets/scene/fonts.h"
#include "widgets/scene/markup.h"
#include "widgets/scene/qt_bridge.h"

namespace varnok::ui {
namespace {

constexpr double UNLIMITED = 1e6;
constexpr double MIN_FONT_SIZE = 1;
constexpr QChar ELLIPSIS(0x2026);

QString layout_text(std::string_view text) {
    return to_qt(text).replace('\n', QChar::LineSeparator);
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

}  // namespace

TextBlock::TextBlock(const LabelOptions& style, std::optional<double> width, std::optional<double> height) {
    const QFont font = find_font(style.font_name, style.font_size, style.bold);
    scale_ = std::max(style.font_size, MIN_FONT_SIZE) / font.pixelSize();
    wrap_width_ = width ? std::max(0.0, *width) / scale_ : UNLIMITED;

    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout_.setTextOption(option);
    layout_.setFont(font);
    layout_.setCacheEnabled(true);
    if (style.markup) {
        set_markup(style.text);
    } else {
        layout_.setText(layout_text(style.text));
    }
    if (layout_.text().isEmpty()) return;

    const double line_pitch = QFontMetricsF(font).height() * style.line_height;
    const int lines = break_lines();
    if (style.shorten && height && lines > 1) {
        const double room = std::max(1.0, *height / (line_pitch * scale_) + 1e-6);
        if (lines > room) shorten_to(static_cast<int>(room));
    }
    place_lines(style.halign, line_pitch);
}

void TextBlock::set_markup(const std::string& markup) {
    QString text;
    QList<QTextLayout::FormatRange> formats;
    for (const TextRun& run : parse_markup(markup)) {
        const int start = static_cast<int>(text.size());
        text += layout_text(run.text);
        const int end = static_cast<int>(text.size());
        formats.push_back({start, end - start, format_of(run)});
        if (run.ref) links_.push_back({start, end, *run.ref});
    }
    layout_.setText(text);
    layout_.setFormats(formats);
}

int TextBlock::break_lines() {
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(wrap_width_);
    }
    layout_.endLayout();
    return layout_.lineCount();
}

/// Finds the longest beginning that fits together with its ellipsis.
void TextBlock::shorten_to(int max_lines) {
    const QString whole = layout_.text();
    const auto lines_for = [&](qsizetype length) {
        layout_.setText(cut(whole, length));
        return break_lines();
    };
    qsizetype fits = 0;
    for (qsizetype too_long = whole.size(); too_long - fits > 1;) {
        const qsizetype length = (fits + too_long) / 2;
        (lines_for(length) <= max_lines ? fits : too_long) = length;
    }
    lines_for(fits);
}

void TextBlock::place_lines(HAlign halign, double line_pitch) {
    const int count = layout_.lineCount();
    for (int i = 0; i < count; ++i) size_.width = std::max(size_.width, layout_.lineAt(i).naturalTextWidth());
    size_.height = count * line_pitch;

    // One baseline grid for all lines, whichever fonts stand in for missing glyphs.
    const QFontMetricsF metrics(layout_.font());
    const double baseline = metrics.ascent() + (line_pitch - metrics.height()) / 2;
    for (int i = 0; i < count; ++i) {
        QTextLine line = layout_.lineAt(i);
        line.setPosition({(size_.width - line.naturalTextWidth()) * fraction(halign),
                          i * line_pitch + baseline - line.ascent()});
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
