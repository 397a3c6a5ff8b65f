#pragma once

#include "widgets/scene/label.h"
#include "widgets/scene/modal_view.h"

namespace varnok::ui {

struct PopupOptions {
    SizeHint size_hint;
    Size size{100, 100};
    Point pos;
    PosHint pos_hint = CENTERED;
    std::string title;
    Color title_color = WHITE;
    HAlign title_align = HAlign::LEFT;
    std::string title_font;
    double title_size = 14;
    Color background_color{0.16, 0.16, 0.17};
    Color separator_color{0.2, 0.6, 0.85};
    bool auto_dismiss = true;
};

/// A modal view with a title, a line beneath it, and one content widget.
///
///     auto popup = make<Popup>({.size_hint = {0.5, 0.4}, .title = "Hello"});
///     auto& content = popup->set_content<BoxLayout>({.orientation = VERTICAL});
///     content.add<Button>({.text = "Close"}).on_release.connect([&view = *popup] { view.dismiss(); });
///     popup->open(window);
class Popup : public ModalView {
public:
    using Options = PopupOptions;
    explicit Popup(const Options& options = {});

    /// Creates the content as `make` does, in place of any earlier one.
    template <typename T>
    T& set_content(const typename T::Options& options = {}) {
        return set_content(make<T>(options));
    }

    template <std::derived_from<Widget> T>
    T& set_content(std::shared_ptr<T> content) {
        container_.clear_widgets();
        return container_.add_widget(std::move(content));
    }

    /// Null until there is one.
    Widget* content() const;

    const std::string& title() const { return title_.text(); }
    void set_title(std::string title);

protected:
    void do_layout() override;

private:
    Label& title_;
    Widget& separator_;
    BoxLayout& container_;
};

}  // namespace varnok::ui
