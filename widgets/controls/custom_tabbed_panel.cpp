/*
 * Keeps a row of tab buttons and one content slot for each tab, where a null slot means that the
 * content has yet to be supplied. Selecting a tab recolors the buttons, shows the slot or a
 * placeholder, and asks the owner for content if the slot is null. The owner answers through
 * `set_tab_content`, at once or later. Names, buttons and slots share one index, so `build_tabs`
 * brings all three to the same length.
 */
#include "widgets/controls/custom_tabbed_panel.h"

namespace varnok::ui {
namespace {

constexpr Color SELECTED_TAB_COLOR{1, 0.5, 0};
constexpr Color TAB_COLOR{0.2, 0.6, 1};
constexpr double TAB_SPACING = 5;
constexpr double TAB_FONT_FACTOR = 0.9;

}  // namespace

CustomTabbedPanel::CustomTabbedPanel(const Options& options)
    : BoxLayout(placement_of(options), VERTICAL),
      tab_header_bar(add<BoxLayout>({.size_hint = {1, NONE}, .spacing = TAB_SPACING})),
      content_area(add<BoxLayout>()),
      font_size_(options.font_size),
      selected_tab_index_(options.selected_tab_index),
      cache_contents_(options.cache_contents),
      on_switch_(options.on_switch) {
    tab_header_bar.set_height(options.tab_height);
    set_content_background_color(WHITE);
    build_tabs(options.tab_names);
}

void CustomTabbedPanel::build_tabs(std::vector<std::string> tab_names) {
    tab_names_ = std::move(tab_names);
    tab_header_bar.clear_widgets();
    content_area.clear_widgets();
    tab_buttons_.clear();
    if (tab_contents_.size() != tab_names_.size()) tab_contents_.assign(tab_names_.size(), nullptr);

    for (int index = 0; has_tab(index); ++index) {
        auto& button = tab_header_bar.add<RoundedButtonSimple>(
            {.text = tab_names_[index], .font_size = TAB_FONT_FACTOR * font_size_});
        button.set_background_color(TAB_COLOR);
        button.on_release.connect([this, index] { select_tab(index); });
        tab_buttons_.push_back(&button);
    }
    // The index equals the selected one here, but dispatching gets it past the early return in
    // `select_tab`, so the new button is colored and missing content is asked for.
    select_tab(selected_tab_index_);
}

void CustomTabbedPanel::select_tab(int index, bool dispatch) {
    if (!has_tab(index) || (index == selected_tab_index_ && !dispatch)) return;

    selected_tab_index_ = index;
    for (RoundedButtonSimple* button : tab_buttons_) {
        button->set_background_color(button == tab_buttons_[index] ? SELECTED_TAB_COLOR : TAB_COLOR);
    }
    // Emptying the slot first makes the test below ask for fresh content. The placeholder is shown
    // before the handlers run, so content they supply at once replaces it instead of being
    // overwritten.
    if (!cache_contents_) tab_contents_[index] = nullptr;
    show_selected_content();

    if (dispatch && !tab_contents_[index]) {
        const std::string name = tab_names_[index];  // A handler may replace the tabs.
        on_tab_switch.emit(index, name);
        if (on_switch_) on_switch_(*this, index, name);
    }
}

void CustomTabbedPanel::set_tab_content(int index, std::shared_ptr<Widget> widget) {
    if (!has_tab(index)) return;
    tab_contents_[index] = std::move(widget);
    // Content for another tab just waits in its slot until that tab is selected.
    if (index == selected_tab_index_) show_selected_content();
}

void CustomTabbedPanel::show_selected_content() {
    content_area.clear_widgets();
    if (const auto& content = tab_contents_[selected_tab_index_]) {
        content_area.add_widget(content);
    } else {
        content_area.add<Label>({.text = "Loading...",
                                 .font_size = font_size_,
                                 .halign = HAlign::CENTER,
                                 .text_box = TextBox::SIZE});
    }
}

}  // namespace varnok::ui
