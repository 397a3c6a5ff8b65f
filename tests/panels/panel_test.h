#pragma once

#include <dlfcn.h>

#include "tests/support/main/sandbox.h"
#include "tests/support/ui/ui_test.h"
#include "widgets/scene/button.h"
#include "widgets/scene/fonts.h"
#include "widgets/scene/message_host.h"
#include "widgets/scene/scroll_view.h"

namespace varnok::panels {

/// Means something in HTML, in markup and in an address.
inline const std::string AWKWARD_NAME = "<b>A</b>[b]#1&%2";

/// The factory of a library that is loaded by name.
template <typename Factory>
Factory& load(const std::string& library, const char* factory) {
    void* handle = dlopen((test::program_dir() / "../lib" / ("lib" + library + ".so")).c_str(), RTLD_NOW);
    void* symbol = handle ? dlsym(handle, factory) : nullptr;
    if (!symbol) throw std::runtime_error(dlerror());
    return *reinterpret_cast<Factory*>(symbol);
}

/// Stands in for the table: one large button, and a message line.
struct Table : ui::FloatLayout, ui::MessageHost {
    Table() {
        add<ui::Button>().on_release.connect([this] { ++presses; });
    }
    void show_message(const std::string& text) override { message = text; }

    int presses = 0;
    std::string message;
};

/// A window, and the table's font size in it.
struct Display {
    ui::Size size;
    double font_sp;

    std::string name() const { return std::to_string(static_cast<int>(size.width)); }
};

inline constexpr Display DISPLAYS[]{{{800, 600}, 12.5}, {{1920, 1080}, 30}};

class PanelTest : public test::UiTest {
protected:
    using Lines = std::vector<std::string>;

    PanelTest() { EXPECT_TRUE(ui::register_default_font("NotoSansSC-Regular.ttf", "NotoSansSC-Bold.ttf")); }

    /// Lays a new panel over the table, in place of any other.
    void show(ui::BoxLayout* made) {
        if (const auto earlier = panel.lock()) earlier->remove_from_parent();
        const std::shared_ptr<ui::BoxLayout> owned(made);
        panel = owned;
        table.add_widget(owned);
    }

    ui::ScrollView& list() { return *all<ui::ScrollView>(table).at(0); }

    /// The rows that there are, which are those in view, from the top.
    std::vector<ui::Widget*> shown_rows() {
        list().window_rect();  // Lays the list out.
        std::vector<ui::Widget*> found;
        for (const auto& each : list().children().at(0)->children()) found.push_back(each.get());
        std::ranges::sort(found, std::ranges::greater(), [](const ui::Widget* row) { return row->top(); });
        return found;
    }
    ui::Widget& row(std::size_t index) { return *shown_rows().at(index); }

    /// The visible texts of each row, joined by "|".
    Lines rows() {
        Lines lines;
        for (ui::Widget* each : shown_rows()) {
            std::string line;
            for (const ui::Label* cell : all<ui::Label>(*each)) line += "|" + as_read(cell->shown_text());
            lines.push_back(line.substr(1));
        }
        return lines;
    }

    const ui::Label& info_line() {
        for (const auto& child : panel.lock()->children()) {
            if (const auto* line = dynamic_cast<ui::Label*>(child.get())) return *line;
        }
        throw std::logic_error("the panel has no info line");
    }
    std::string info() { return as_read(info_line().text()); }

    /// Saves a picture, and expects that no text is shortened or wider than its place.
    void expect_readable(const std::string& picture) {
        snapshot(picture);
        for (const ui::Label* label : all<ui::Label>()) {
            EXPECT_THAT(label->shown_text(), testing::Not(testing::HasSubstr("…"))) << picture;
            EXPECT_LE(label->text_rect().width, label->width()) << picture << ": " << label->text();
        }
    }

    Table& table = root.add<Table>();
    std::weak_ptr<ui::BoxLayout> panel;
};

}  // namespace varnok::panels
