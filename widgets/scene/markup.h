#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "widgets/scene/color.h"

/// The markup of labels: `[b]`, `[u]`, `[color=rrggbb]` (with or without "#" and alpha) and `[ref=target]`,
/// each closed by `[/b]` and so on. `&bl;`, `&br;` and `&amp;` stand for "[", "]" and "&". Anything else
/// shows as it is written.
namespace varnok::ui {

/// Makes text safe to put into markup, whole, as a link target needs it. Outside text is isolated first,
/// which also cuts it to what is shown.
std::string escape_markup(std::string_view text);

/// A stretch of text in one style.
struct TextRun {
    std::string text;
    bool bold = false;
    bool underline = false;
    std::optional<Color> color;
    std::optional<std::string> ref;

    bool operator==(const TextRun&) const = default;
};

/// At most `most` characters in all: a longer text ends in "…", in the style of the run that it cuts.
std::vector<TextRun> parse_markup(std::string_view markup, std::size_t most = std::string_view::npos);

}  // namespace varnok::ui
