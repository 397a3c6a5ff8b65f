/*
 * Holds a list of screens, of which only the current one, and the leaving one during a slide, are
 * children. `set_current` swaps the two pointers and starts a tween; each step stores the progress
 * and requests a layout, which derives both positions from it. `end_slide` removes the screen that
 * left.
 */
#include "widgets/scene/screen_manager.h"

#include <stdexcept>

#include "widgets/scene/animation.h"

namespace varnok::ui {
namespace {

// The whole distance of a slide. The scene's y grows upwards, so UP is positive.
Point travel(SlideDirection direction, Size size) {
    switch (direction) {
        case SlideDirection::LEFT: return {-size.width, 0};
        case SlideDirection::RIGHT: return {size.width, 0};
        case SlideDirection::UP: return {0, size.height};
        case SlideDirection::DOWN: return {0, -size.height};
    }
    return {};
}

}  // namespace

ScreenManager::ScreenManager(const Options& options)
    : FloatLayout(placement_of(options)), direction_(options.direction), duration_(options.duration) {}

void ScreenManager::keep(std::shared_ptr<Screen> screen) {
    screens_.push_back(screen);
    screen->set_size(size());
    if (!current_) current_ = &add_widget(std::move(screen));
}

Screen* ScreenManager::get_screen(std::string_view name) const {
    for (const auto& screen : screens_) {
        if (screen->name() == name) return screen.get();
    }
    return nullptr;
}

std::string ScreenManager::current() const {
    return current_ ? current_->name() : "";
}

void ScreenManager::set_current(std::string_view name) {
    Screen* const next = get_screen(name);
    if (!next) throw std::out_of_range("No screen named " + std::string(name));
    if (next == current_) return;

    // Ends a slide still under way, so that its leaving screen is removed before `leaving_` is
    // overwritten. This also allows switching back to that very screen, which is then added
    // afresh.
    end_slide();
    leaving_ = std::exchange(current_, next);
    progress_ = 0;
    add_widget(next->shared_from_this());
    const auto step = [this](double progress) {
        progress_ = progress;
        request_layout();
    };
    slide_ = tween(*this, duration_, Easing::OUT_QUAD, step, [this] { end_slide(); });
}

void ScreenManager::end_slide() {
    slide_.cancel();
    progress_ = 1;
    if (leaving_) remove_widget(*std::exchange(leaving_, nullptr));
}

void ScreenManager::do_layout() {
    const Point whole_way = travel(direction_, size());
    for (const auto& screen : screens_) {
        // The two screens travel edge to edge. Sliding LEFT at a width of 400 and a progress of
        // 0.25, the leaving one stands at -100 and the current one at -400 * -0.75 = 300. At 1 the
        // current one is in place.
        const double part = screen.get() == current_   ? progress_ - 1
                            : screen.get() == leaving_ ? progress_
                                                       : 0;
        screen->set_rect(rect().moved(whole_way * part));
    }
}

}  // namespace varnok::ui
