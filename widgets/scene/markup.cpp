#include "widgets/scene/markup.h"

#include <charconv>
#include <cstdint>

#include "common/text.h"

namespace varnok::ui {
namespace {

/// The longest escape, "&amp;", stands for one character.
constexpr std::size_t LONGEST_ESCAPE = 5;

std::string unescape(std::string_view text) {
    return replace_all(replace_all(replace_all(text, "&bl;", "["), "&br;", "]"), "&amp;", "&");
}

std::optional<Color> parse_color(std::string_view digits) {
    if (digits.starts_with('#')) digits.remove_prefix(1);
    std::uint32_t value = 0;
    const char* end = digits.data() + digits.size();
    if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    if (digits.size() == 6) return Color::hex(value);
    if (digits.size() == 8) return Color::hex(value >> 8).with_alpha((value & 0xFF) / 255.0);
    return std::nullopt;
}

/// The tags that are open at a point of the text.
class OpenTags {
public:
    /// False, and nothing changes, if `tag` is none of ours.
    bool apply(std::string_view tag) {
        if (tag == "b" || tag == "u") {
            ++(tag == "b" ? bold_ : underline_);
        } else if (tag == "/b" || tag == "/u") {
            int& depth = tag == "/b" ? bold_ : underline_;
            if (depth > 0) --depth;
        } else if (tag.starts_with("color=")) {
            const auto color = parse_color(value_of(tag));
            if (!color) return false;
            colors_.push_back(*color);
        } else if (tag == "/color") {
            if (!colors_.empty()) colors_.pop_back();
        } else if (tag.starts_with("ref=")) {
            ref_ = unescape(value_of(tag));
        } else if (tag == "/ref") {
            ref_.reset();
        } else {
            return false;
        }
        return true;
    }

    TextRun style(std::string text) const {
        return {std::move(text), bold_ > 0, underline_ > 0,
                colors_.empty() ? std::nullopt : std::optional(colors_.back()), ref_};
    }

private:
    static std::string_view value_of(std::string_view tag) { return tag.substr(tag.find('=') + 1); }

    int bold_ = 0;
    int underline_ = 0;
    std::vector<Color> colors_;
    std::optional<std::string> ref_;
};

/// The runs of a text, up to a number of characters in all.
class Runs {
public:
    explicit Runs(std::size_t most) : left_(most) {}

    /// False once the text is longer than the characters allowed: its last run then ends in "…".
    bool add(const OpenTags& tags, std::string_view escaped) {
        // Enough of the escaped text to tell whether it stands for more than is left, whatever it escapes.
        const std::size_t enough = left_ < escaped.size() ? LONGEST_ESCAPE * (left_ + 1) : escaped.size();
        std::string text = unescape(escaped.substr(0, enough));
        const std::size_t length = utf8_length(text);
        if (length > left_) {
            runs_.push_back(tags.style(shortened(text, left_)));
            return false;
        }
        left_ -= length;
        runs_.push_back(tags.style(std::move(text)));
        return true;
    }

    std::vector<TextRun> take() { return std::move(runs_); }

private:
    std::size_t left_;
    std::vector<TextRun> runs_;
};

}  // namespace

std::string escape_markup(std::string_view text) {
    return replace_all(replace_all(replace_all(text, "&", "&amp;"), "[", "&bl;"), "]", "&br;");
}

std::vector<TextRun> parse_markup(std::string_view markup, std::size_t most) {
    Runs runs(most);
    OpenTags tags;
    std::size_t run_start = 0;
    for (auto open = markup.find('['); open != markup.npos; open = markup.find('[', open + 1)) {
        const auto close = markup.find_first_of("[]", open + 1);
        if (close == markup.npos || markup[close] != ']') continue;
        const OpenTags before = tags;
        if (!tags.apply(markup.substr(open + 1, close - open - 1))) continue;
        if (open > run_start && !runs.add(before, markup.substr(run_start, open - run_start)))
            return runs.take();
        run_start = close + 1;
    }
    if (run_start < markup.size()) runs.add(tags, markup.substr(run_start));
    return runs.take();
}

}  // namespace varnok::ui
