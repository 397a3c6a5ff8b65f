#pragma once

#include <string>
#include <vector>

#include "widgets/controls/rounded_button_simple.h"
#include "widgets/scene/box_layout.h"

namespace varnok::ui {

class CustomTabbedPanel;

struct TabbedPanelOptions {
    SizeHint size_hint;
    Size size{100, 100};
    Point pos;
    PosHint pos_hint;
    std::vector<std::string> tab_names;
    double font_size = 18;
    double tab_height = 30;
    int selected_tab_index = 0;
    bool cache_contents = true;  ///< Otherwise a tab's content is asked for at each selection.

    /// Called after `on_tab_switch`, and already for the first tab, during construction.
    std::function<void(CustomTabbedPanel&, int index, const std::string& name)> on_switch;
};

/// A row of tabs over the content of the selected one. The owner hands contents over in advance, or builds
/// each when `on_tab_switch` asks for it; until then the tab reads "Loading...".
class CustomTabbedPanel : public BoxLayout {
public:
    using Options = TabbedPanelOptions;
    explicit CustomTabbedPanel(const Options& options = {});

    const std::vector<std::string>& tab_names() const { return tab_names_; }
    const std::vector<RoundedButtonSimple*>& tab_buttons() const { return tab_buttons_; }
    int selected_tab_index() const { return selected_tab_index_; }

    /// Replaces the tabs. Their contents stay if their number does.
    void build_tabs(std::vector<std::string> tab_names);

    /// Without `dispatch`, missing content is not asked for. An index out of range is ignored.
    void select_tab(int index, bool dispatch = true);

    /// Keeps `widget`, and shows it now if its tab is selected. An index out of range is ignored.
    void set_tab_content(int index, std::shared_ptr<Widget> widget);

    void set_content_background_color(Color color) { content_area.set_background(color); }

    /// A tab without content has been selected: its index and name.
    Event<int, std::string> on_tab_switch;

    BoxLayout& tab_header_bar;
    BoxLayout& content_area;

private:
    bool has_tab(int index) const { return 0 <= index && index < std::ssize(tab_names_); }
    void show_selected_content();

    std::vector<std::string> tab_names_;
    std::vector<RoundedButtonSimple*> tab_buttons_;
    Children tab_contents_;
    double font_size_;
    int selected_tab_index_;
    bool cache_contents_;
    decltype(Options::on_switch) on_switch_;
};

}  // namespace varnok::ui
