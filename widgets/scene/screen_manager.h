#pragma once

#include <string>
#include <string_view>

#include "widgets/clock/frame_clock.h"
#include "widgets/scene/float_layout.h"

namespace varnok::ui {

/// A page that a screen manager shows by its name.
class Screen : public RelativeLayout {
public:
    explicit Screen(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }

private:
    std::string name_;
};

/// The way in which both screens move during a switch.
enum class SlideDirection { LEFT, RIGHT, UP, DOWN };

struct ScreenManagerOptions {
    SizeHint size_hint;
    Size size{100, 100};
    Point pos;
    PosHint pos_hint;
    SlideDirection direction = SlideDirection::LEFT;
    double duration = 0.4;
};

/// Owns screens and shows one at a time. The others are in no window, so their animations rest.
class ScreenManager : public FloatLayout {
public:
    using Options = ScreenManagerOptions;
    explicit ScreenManager(const Options& options = {});

    /// The first screen shows at once. Every screen has the manager's size from the start.
    template <std::derived_from<Screen> T>
    T& add_screen(std::shared_ptr<T> screen) {
        keep(screen);
        return *screen;
    }

    /// Null if there is none of that name.
    Screen* get_screen(std::string_view name) const;
    bool has_screen(std::string_view name) const { return get_screen(name) != nullptr; }

    /// The name of the screen that shows, or is sliding in; empty without screens.
    std::string current() const;

    /// Slides to that screen. Throws std::out_of_range for an unknown name.
    void set_current(std::string_view name);

    bool is_sliding() const { return leaving_ != nullptr; }

protected:
    void do_layout() override;

private:
    void keep(std::shared_ptr<Screen> screen);
    void end_slide();

    SlideDirection direction_;
    double duration_;
    std::vector<std::shared_ptr<Screen>> screens_;
    Screen* current_ = nullptr;
    Screen* leaving_ = nullptr;
    double progress_ = 1;
    ClockEvent slide_;
};

}  // namespace varnok::ui
