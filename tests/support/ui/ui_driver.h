#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "widgets/clock/virtual_time.h"
#include "widgets/scene/label.h"
#include "widgets/scene/popup.h"
#include "widgets/scene/text_input.h"
#include "widgets/scene/window.h"

class QImage;

namespace varnok::test {

/// Creates the process's application object, offscreen, unless there is one. QT_SCALE_FACTOR sets its pixel
/// ratio.
void ensure_application();

/// Plays the user at a window, with real mouse and key events. Each action ends by running whatever is due on
/// the clock, without letting time pass or waiting for requests: follow it with `time.settle()` or
/// `time.run_for()`. Points are in window coordinates.
class UiDriver {
public:
    /// Shows the window and gives it the focus.
    UiDriver(ui::Window& window, ui::VirtualTime& time);

    /// At the widget's centre, so whatever covers it there gets the click. Throws if it is not in the window.
    void click(const ui::Widget& widget);
    void click(ui::Point point);
    void click(std::string_view text) { click(get(text)); }
    void double_click(const ui::Widget& widget);
    void double_click(ui::Point point);

    void press(ui::Point point);
    void move_mouse(ui::Point point);
    void release(ui::Point point);

    /// Turns the wheel by notches; positive is up.
    void scroll(ui::Point point, double notches);

    /// Key by key, into whatever has the focus.
    void type(std::string_view text);

    /// Clicks the input and types over its text.
    void fill(ui::TextInput& input, std::string_view text);

    /// A key by its name: "Esc", "Tab", "Shift+Tab", "Return", "Backspace", "Ctrl+A".
    void key(std::string_view name);

    /// As an input method delivers finished text.
    void commit_text(std::string_view text);

    void resize(ui::Size size);

    /// A text as a player reads it: without the marks that keep outside text apart, which are not seen.
    static std::string as_read(std::string_view text);

    /// The topmost visible label or button whose `text()` or `shown_text()` reads exactly `text`; null if
    /// there is none.
    ui::Label* find(std::string_view text) const;

    /// The same, but throws, listing the texts that there are.
    ui::Label& get(std::string_view text) const;

    /// Whether any visible label's text contains `part`.
    bool shows(std::string_view part) const;

    /// The non-empty texts of the visible labels, in drawing order: in the whole window, or under one widget.
    std::vector<std::string> texts() const;
    static std::vector<std::string> texts(ui::Widget& under);

    /// The visible widgets of one type, in drawing order: in the topmost popup if there is one, else in the
    /// window.
    template <typename T>
    std::vector<T*> all() const {
        return all<T>(window_.active_layer());
    }

    template <typename T>
    static std::vector<T*> all(ui::Widget& under) {
        std::vector<T*> found;
        for (ui::Widget* widget : visible_widgets(under)) {
            if (auto* match = dynamic_cast<T*>(widget)) found.push_back(match);
        }
        return found;
    }

    /// The topmost open popup; null if there is none.
    ui::Popup* top_popup() const;

    /// The window as it is drawn now.
    QImage grab();
    ui::Color pixel(ui::Point point);
    void screenshot(const std::filesystem::path& png);

    /// Saves "<name>.png" in the folder that VARNOK_SCREENSHOTS names; without one, only draws the window.
    void snapshot(std::string_view name);

private:
    static std::vector<ui::Widget*> visible_widgets(ui::Widget& under);
    std::vector<ui::Label*> labels() const;
    ui::Point center_of(const ui::Widget& widget) const;
    void catch_up();

    ui::Window& window_;
    ui::VirtualTime& time_;
    bool button_down_ = false;
};

}  // namespace varnok::test
