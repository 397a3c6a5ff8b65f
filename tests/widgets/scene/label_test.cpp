/*
 * Checks text from markup to pixels: how tags become styled runs, how a label wraps, shrinks and
 * cuts text to its box, and how isolates keep neighbouring text in order. Labels are measured
 * against the height of one laid-out line, so the expectations do not depend on the font of the
 * machine. A label with a box first wraps, then goes down to its smallest font share, and only
 * then cuts with an ellipsis. Limits on characters and lines hold even for labels that were not
 * asked to shorten.
 */
#include <QFontMetricsF>
#include <QTextLayout>
#include <tuple>

#include "tests/support/ui/ui_test.h"

#include "common/text.h"
#include "widgets/scene/fonts.h"
#include "widgets/scene/markup.h"
#include "widgets/scene/text_block.h"

namespace varnok::ui {
namespace {

using testing::EndsWith;

TEST(Markup, Parses) {
    const Color red{1, 0, 0};
    // The positional fields are text, bold and underline. Tags need not nest: in the second case
    // `[/b]` ends bold while underline goes on to the end. A closed colour returns to the one
    // around it, and a closing tag with nothing to close vanishes. What is not a known tag with a
    // valid value, such as `[1]` or `[color=red]`, stays as text.
    const std::vector<std::pair<std::string, std::vector<TextRun>>> cases{
        {"", {}},
        {"a[b]b[u]c[/b]d", {{"a"}, {"b", true}, {"c", true, true}, {"d", false, true}}},
        {"[color=ff0000]a[color=#00000000]b[/color]c[/color][/color]d",
         {{.text = "a", .color = red},
          {.text = "b", .color = TRANSPARENT},
          {.text = "c", .color = red},
          {"d"}}},
        {"[ref=https://a.example/?x=1&amp;y]go[/ref]", {{.text = "go", .ref = "https://a.example/?x=1&y"}}},
        {"[1] [color=red] [[b]x[", {{"[1] [color=red] ["}, {"x[", true}}},
        {"[/b]<b>a</b>", {{"<b>a</b>"}}},
    };
    for (const auto& [markup, runs] : cases) EXPECT_EQ(parse_markup(markup), runs) << markup;

    // The name holds a tag, an entity for a bracket and one for an ampersand, so escaping has to
    // protect both characters for the round trip to return one plain run.
    const std::string hostile = "[ref=x][b]&bl; &amp; me[/b].png";
    EXPECT_EQ(parse_markup(escape_markup(hostile)), std::vector<TextRun>{{hostile}});
}

TEST(Markup, StopsAtTheCharactersAllowedInTheStyleOfTheRunItCuts) {
    const Color red{1, 0, 0};
    // The ellipsis comes on top of the limit: 4 characters of `abcdefg` give `abcd…`. It belongs
    // to the run of the first character dropped, so a cut right after the bold `abcd` makes a
    // plain run of its own. A space before it goes, as in `ab…` for 3 characters of `ab cd`, and
    // an entity counts as one character.
    const std::vector<std::tuple<std::string, std::size_t, std::vector<TextRun>>> cases{
        {"[b]ab[/b][color=ff0000]cdef[/color]g", 4, {{"ab", true}, {.text = "cd…", .color = red}}},
        {"[b]ab[/b]cd", 4, {{"ab", true}, {"cd"}}},
        {"[b]abcd[/b]e", 4, {{"abcd", true}, {"…"}}},
        {"[u]ab cd[/u]", 3, {{"ab…", false, true}}},
        {"&bl;&amp;&br;&amp;x", 3, {{"[&]…"}}},
        {"[ref=site][u]a link[/u][/ref] after", 4, {{.text = "a li…", .underline = true, .ref = "site"}}},
    };
    for (const auto& [markup, most, runs] : cases) EXPECT_EQ(parse_markup(markup, most), runs) << markup;
}

using LabelTest = test::UiTest;

/// What a label of `width` that holds `lines` lines should show of `text`: the text itself if it fits,
/// else the longest beginning that fits with an ellipsis, found by trying every length from the longest.
std::string longest_beginning(const std::string& text, const QFont& font, double width, int lines) {
    const auto fits = [&](const QString& shown) {
        QTextLayout layout(shown, font);
        QTextOption option;
        // Wrapping and metrics have to be those of the label, or the two would disagree about
        // where a line ends.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        layout.setTextOption(option);
        layout.beginLayout();
        int count = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width decides how much text this line takes, so it must be set before the next
            // line is created.
            line.setLineWidth(width);
            ++count;
        }
        layout.endLayout();
        return count <= lines;
    };
    const QString whole = QString::fromStdString(text);
    if (fits(whole)) return text;
    // Going down from the longest makes the first hit the answer without assuming that a shorter
    // beginning always fits when a longer one does.
    for (qsizetype length = whole.size(); length > 0; --length) {
        QString shown = whole.left(length);
        while (shown.back().isSpace()) shown.chop(1);
        // The ellipsis is measured along with the text, as it can itself push the last word onto
        // another line.
        if (fits(shown + QChar(0x2026))) return (shown + QChar(0x2026)).toStdString();
    }
    // Not even one character fits beside the ellipsis, so it stands alone.
    return "…";
}

TEST_F(LabelTest, WithoutABoxTheTextOverflowsCentred) {
    auto& label = root.add<Label>({.size_hint = FIXED,
                                   .size = {20, 10},
                                   .pos = {300, 300},
                                   .text = "[b]Not markup[/b] here",
                                   .shorten = true});
    // Markup is off unless asked for, so the tags show as text, and `shorten` has no effect while
    // there is no box to fit.
    EXPECT_EQ(label.shown_text(), label.text());
    EXPECT_GT(label.text_rect().width, 100);
    // The centre is that of the label: 300 + 20 / 2 = 310 and 300 + 10 / 2 = 305.
    EXPECT_THAT(label.text_rect(), test::IsRect(Rect::around({310, 305}, label.texture_size())));

    const Size before = label.texture_size();
    // The default size is 15, and 15.3 / 15 = 1.02. The narrow tolerance fails if font sizes or
    // glyph widths are rounded to whole numbers.
    label.set_font_size(15.3);
    EXPECT_NEAR(label.texture_size().width, before.width * 1.02, 0.01);
}

TEST_F(LabelTest, WrapsFirstAndShortensOnlyWhatStillDoesNotFit) {
    // The second text has no spaces, so its lines have to break between characters.
    for (const std::string text :
         {"one two three four five six seven", "一二三四五六七八九十一二三四五六七"}) {
        SCOPED_TRACE(text);
        auto& label = root.add<Label>({.size_hint = FIXED, .text = text, .shorten = true});
        // Measured before a box is set, while the text still stands on a single line.
        const double line = label.texture_size().height;

        label.set_text_box(TextBox::SIZE);
        EXPECT_EQ(label.shown_text(), text);
        EXPECT_NEAR(label.text_rect().height, 3 * line, 0.01);

        // Room for 2.5 lines shows 2, and room for half a line still shows 1, because a label
        // keeps at least one line even if it sticks out.
        for (const auto& [room, lines] : {std::pair{2.5, 2}, {0.5, 1}}) {
            label.set_height(room * line);
            EXPECT_THAT(label.shown_text(), EndsWith("…"));
            EXPECT_NEAR(label.text_rect().height, lines * line, 0.01);
            EXPECT_LE(label.text_rect().width, 100);
            // A cut that dropped far more than needed would leave the lines much narrower than the
            // 100 available.
            EXPECT_GT(label.text_rect().width, 70);
        }
    }
}

TEST_F(LabelTest, ShortensToTheLongestBeginningThatFits) {
    const std::string texts[] = {
        "Connection error, please try again later",
        "aaa bbb cccccc dddddd eeee ff",
        "Alexandra Montgomery-Smyth",
        "Bartholomew Fitzwilliam Montgomery-Smyth",
        "连接错误，请稍后再试。服务器没有回应。",
        "Nick 尼克 Fitzwilliam 菲茨威廉 Ann",
    };
    constexpr double FONT_SIZE = 15;
    const QFont font = find_font("", FONT_SIZE);
    const double line = QFontMetricsF(font).height();
    int in_a_word = 0;
    for (const std::string& text : texts) {
        for (const double width : {55, 80, 120, 170}) {
            for (const int lines : {1, 2}) {
                SCOPED_TRACE(testing::Message() << text << ", " << width << " wide, " << lines << " lines");
                const std::string expected = longest_beginning(text, font, width, lines);
                auto& label = root.add<Label>({.size_hint = FIXED,
                                               .size = {width, (lines + 0.5) * line},
                                               .text = text,
                                               .font_size = FONT_SIZE,
                                               .text_box = TextBox::SIZE,
                                               .shorten = true});
                EXPECT_EQ(label.shown_text(), expected);
                EXPECT_LE(label.text_rect().height, lines * line + 0.01);
                // Without an ellipsis `rfind` gives `npos`, so `kept` is the whole text and the
                // size comparison below skips it.
                const std::string kept = expected.substr(0, expected.rfind("…"));
                // Counts the cuts whose first dropped byte is a letter. The cast is needed because
                // `isalpha` is undefined for the negative values that bytes of Chinese text can
                // have as `char`.
                in_a_word +=
                    kept.size() < text.size() && std::isalpha(static_cast<unsigned char>(text[kept.size()]));
            }
        }
    }
    // Wrapping ends a line at a word, but what is kept of a text may end inside one.
    EXPECT_GT(in_a_word, 10);
}

TEST_F(LabelTest, SetsSmallerWhatWrappingCannotFitAndShortensOnlyBelowTheSmallestSize) {
    auto& label = root.add<Label>({.size_hint = FIXED, .text = "one two three four five", .shorten = true});
    const double line = label.texture_size().height;
    label.set_text_box(TextBox::SIZE);
    ASSERT_NEAR(label.text_rect().height, 2 * line, 0.01);

    // Two lines at full size need 2 × `line`, so 1.5 forces a smaller font, which fits above the
    // half allowed next and leaves the text whole.
    label.set_height(1.5 * line);
    label.set_smallest_share(0.5);
    EXPECT_EQ(label.shown_text(), label.text());
    EXPECT_LT(label.shown_font_size(), label.font_size());
    EXPECT_GT(label.shown_font_size(), 0.5 * label.font_size());
    EXPECT_LE(label.text_rect().height, 1.5 * line);
    EXPECT_LE(label.text_rect().width, 100);

    // An exact fit counts as fitting, and the font returns to full size once there is room.
    label.set_height(2 * line);
    EXPECT_EQ(label.shown_font_size(), label.font_size());

    label.set_text(label.text() + " six seven eight nine ten eleven twelve thirteen fourteen");
    // Now even half size is too large for the text, so the font stops at that share and the rest
    // is cut.
    label.set_height(line);
    EXPECT_DOUBLE_EQ(label.shown_font_size(), 0.5 * label.font_size());
    EXPECT_THAT(label.shown_text(), EndsWith("…"));
    EXPECT_LE(label.text_rect().height, line);
}

TEST_F(LabelTest, LaysOutNoMoreOfALongTextThanCanBeShown) {
    const std::string piece = "Nick 尼克 ";
    std::string text;
    while (text.size() < 4'000'000) text += piece;

    auto& boxed = root.add<Label>(
        {.size_hint = FIXED, .size = {120, 40}, .text = text, .text_box = TextBox::SIZE, .shorten = true});
    const std::string shown = boxed.shown_text();
    EXPECT_THAT(shown, EndsWith("…"));
    // The ellipsis takes several bytes in UTF-8, so its byte length is taken off and not one
    // character.
    EXPECT_TRUE(text.starts_with(shown.substr(0, shown.size() - std::string_view("…").size())));
    EXPECT_LE(boxed.text_rect().height, 40);
    EXPECT_LE(boxed.text_rect().width, 120);

    // These labels do not ask to be shortened, yet the limit applies. The one character above it
    // is the ellipsis.
    for (const TextBox box : {TextBox::NONE, TextBox::WIDTH}) {
        auto& unbounded = root.add<Label>({.size_hint = FIXED, .text = text, .text_box = box});
        EXPECT_THAT(unbounded.shown_text(), EndsWith("…"));
        EXPECT_LE(utf8_length(unbounded.shown_text()), TextBlock::MOST_LAID_OUT + 1);
    }

    auto& markup =
        root.add<Label>({.size_hint = FIXED, .text = "[b]" + escape_markup(text) + "[/b]", .markup = true});
    EXPECT_LE(utf8_length(markup.shown_text()), TextBlock::MOST_LAID_OUT + 1);
    // The limit counts the characters shown, so tags and escapes use up none of it and the result
    // equals that of the plain text.
    EXPECT_EQ(markup.shown_text(), shortened(text, TextBlock::MOST_LAID_OUT));
}

TEST_F(LabelTest, ALabelWithoutAHeightToFitStopsAtTheLinesOfAScreen) {
    const double line = root.add<Label>({.size_hint = FIXED, .text = "W"}).texture_size().height;
    std::string short_lines;
    for (int i = 0; i < 2'500; ++i) short_lines += "W\n";
    // A word without a break has to be split to wrap, so it reaches the line limit through its
    // width and not through line ends.
    const std::string one_word(3'000, 'W');

    const std::tuple<std::string, TextBox> cases[] = {
        {short_lines, TextBox::NONE},
        {short_lines, TextBox::WIDTH},
        {short_lines, TextBox::SIZE},
        {one_word, TextBox::WIDTH},
    };
    for (const auto& [text, box] : cases) {
        SCOPED_TRACE(static_cast<int>(box));
        auto& label = root.add<Label>({.size_hint = FIXED, .text = text, .text_box = box});
        const std::string shown = label.shown_text();
        // The line end before the cut is dropped, or the ellipsis would stand on a line of its
        // own.
        EXPECT_THAT(shown, EndsWith("W…"));
        EXPECT_TRUE(text.starts_with(shown.substr(0, shown.size() - std::string_view("…").size())));
        // Holds for `TextBox::SIZE` too: without `shorten` the text may be taller than its box,
        // and only the line limit stops it.
        EXPECT_NEAR(label.text_rect().height, TextBlock::MOST_LINES * line, 0.01);
        EXPECT_LE(label.text_rect().width, label.width());
    }

    // A line takes 2 bytes, and the last line end is left out since it would begin one more line:
    // 3 lines would be the 5 bytes of `W\nW\nW`.
    const std::string fitting = short_lines.substr(0, 2 * TextBlock::MOST_LINES - 1);
    auto& whole = root.add<Label>({.size_hint = FIXED, .text = fitting, .text_box = TextBox::WIDTH});
    EXPECT_EQ(whole.shown_text(), fitting);
    EXPECT_NEAR(whole.text_rect().height, TextBlock::MOST_LINES * line, 0.01);
}

TEST_F(LabelTest, TheTextAfterACutNameStaysInPlace) {
    // The name opens an isolate of its own that the cut falls inside.
    const std::string name = "\u2067" + std::string(1'000'000, 'W');
    auto& plain = root.add<Label>(
        {.size_hint = FIXED, .text = isolate(name) + " (Level: 3)", .text_box = TextBox::WIDTH});
    // One closing character ends the isolate the name opened and the other the one from `isolate`.
    // With either missing, the text after the name would still be inside and could be reordered.
    EXPECT_THAT(plain.shown_text(), EndsWith("W…\u2069\u2069 (Level: 3)"));

    auto& markup = root.add<Label>({.size_hint = FIXED,
                                    .text = "[b]" + escape_markup(isolate(name)) + "[/b]\n12 KB",
                                    .text_box = TextBox::WIDTH,
                                    .markup = true});
    EXPECT_THAT(markup.shown_text(), EndsWith("W…\u2069\u2069\n12 KB"));
}

TEST(Isolation, KeepsTheTextBesideOutsideTextInOrder) {
    // This test has no fixture to create the application that Qt needs for fonts.
    test::ensure_application();
    const QString suffix = " (Level: 3)";
    const auto suffix_in_order = [&](const std::string& name) {
        QTextLayout layout(QString::fromStdString(name) + suffix);
        layout.beginLayout();
        // The line is given no width, so it takes in the whole text when the layout ends.
        const QTextLine line = layout.createLine();
        layout.endLayout();
        const qsizetype start = layout.text().size() - suffix.size();
        // Text in order has a cursor position that grows from character to character; a reversed
        // or mirrored stretch makes it fall.
        for (qsizetype i = start + 1; i < layout.text().size(); ++i)
            if (line.cursorToX(static_cast<int>(i)) <= line.cursorToX(static_cast<int>(i - 1))) return false;
        return true;
    };
    // The names try an override, an embedding, a closing character that would end the isolate
    // early, and an isolate left open.
    for (const std::string hostile : {"\u202emallory", "\u202bשלום", "\u2069\u202emallory", "\u2067evil"}) {
        SCOPED_TRACE(hostile);
        EXPECT_TRUE(suffix_in_order(isolate(hostile)));
    }
    // The bare override does disturb the suffix, which proves that the check can fail.
    EXPECT_FALSE(suffix_in_order("\u202emallory"));
}

TEST_F(LabelTest, AlignsInsideItsPadding) {
    auto& label = root.add<Label>(
        {.text = "a\nb", .valign = VAlign::TOP, .text_box = TextBox::SIZE, .padding = {1, 2, 3, 4}});
    EXPECT_EQ(label.shown_text(), "a\nb");
    EXPECT_DOUBLE_EQ(label.text_rect().x, 1);
    // The padding runs left, top, right, bottom. In the 800 × 600 window the top edge is 600 - 2 =
    // 598, and further down the right edge is 800 - 3 = 797 and the lower edge 4.
    EXPECT_DOUBLE_EQ(label.text_rect().top(), 598);

    label.set_halign(HAlign::RIGHT);
    label.set_valign(VAlign::BOTTOM);
    EXPECT_DOUBLE_EQ(label.text_rect().right(), 797);
    EXPECT_DOUBLE_EQ(label.text_rect().y, 4);

    const double lines = label.text_rect().height;
    label.set_text_size(200);
    label.set_line_height(0.9);
    // The set width includes the padding, while the height adds 2 + 4 = 6 to the lines, which the
    // line height scales alone.
    EXPECT_EQ(label.texture_size().width, 200);
    EXPECT_NEAR(label.texture_size().height, 0.9 * lines + 6, 0.01);
}

TEST_F(LabelTest, OnlyALinkTakesAPress) {
    auto& label = root.add<Label>(
        {.text = "plain [ref=site][u]a longer link[/u][/ref]", .font_size = 20.4, .markup = true});
    std::vector<std::string> targets;
    label.on_ref_press.connect([&](const std::string& target) { targets.push_back(target); });

    const Rect text = label.text_rect();
    // The first three presses miss: on the plain words, just right of the link, and above its line
    // though within its width.
    click(Point{text.x + 5, text.center().y});
    click(Point{text.right() + 5, text.center().y});
    click(Point{text.right() - 5, text.top() + 5});
    EXPECT_TRUE(targets.empty());
    click(Point{text.right() - 5, text.center().y});
    EXPECT_THAT(targets, testing::ElementsAre("site"));
}

}  // namespace
}  // namespace varnok::ui
