#include "bench/client/sitting.h"

#include <QAbstractEventDispatcher>
#include <QGraphicsView>
#include <thread>

#include "tests/support/decks/decks.h"

namespace varnok::bench {

Sitting::Sitting() {
    app_.window.view().viewport()->installEventFilter(this);
    app_.features.round_sources.shuffled_deck = [seed = 0u]() mutable { return test::seeded_deck(++seed); };
    app_.on_start();
    user_.emplace(app_.window, time_);
    watch_until([this] { return !timings_.empty(); });
    take_timings();  // Until its first frame there is no window to stall.
    watch_until([this] { return app_.features.game_app() && !app_.sm.is_sliding(); });
}

void Sitting::press(const ui::Widget& button) {
    if (button.disabled()) throw std::logic_error("The button is disabled");
    act([&](test::UiDriver& user) { user.click(button); });
}

void Sitting::act(const std::function<void(test::UiDriver&)>& action) {
    timed([&] { action(*user_); });
    watch(1);
}

void Sitting::watch(double seconds) {
    for (const double end = time_.elapsed() + seconds; time_.elapsed() < end;)
        timed([this] { time_.advance(ui::FrameClock::FRAME); });
}

void Sitting::watch_until(const std::function<bool()>& condition) {
    for (const Stopwatch waited; !condition(); watch(ui::FrameClock::FRAME)) {
        give_up_if_stuck(waited);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void Sitting::start_round(Frames frames) {
    // A deal is given up if nobody can call or if the person has to bury, which auto play does not do.
    do {
        press(*table().new_button);
        wait(frames, [&] {
            return !table().auto_play_button->disabled() || !table().assign_button->disabled() ||
                   !round().is_round_running();
        });
    } while (table().auto_play_button->disabled());
    press(*table().auto_play_button);
}

void Sitting::play_round(Frames frames) {
    start_round(frames);
    wait(frames, [this] { return user_->top_popup(); });
    wait(frames, [this] { return !round().is_round_running() && !user_->top_popup(); });
}

void Sitting::wait(Frames frames, const std::function<bool()>& condition) {
    if (frames == Frames::ALL) return watch_until(condition);
    for (const Stopwatch waited; !condition(); time_.run_for(2)) give_up_if_stuck(waited);
}

void Sitting::give_up_if_stuck(const Stopwatch& waited) const {
    if (waited.milliseconds() > 30'000)
        throw std::runtime_error(fmt::format("Stuck at: {}", fmt::join(user_->texts(), " | ")));
}

bool Sitting::eventFilter(QObject*, QEvent* event) {
    has_painted_ |= event->type() == QEvent::Paint;
    return false;
}

void Sitting::timed(const std::function<void()>& work) {
    const Stopwatch busy;
    work();
    // One event posts the next, and painting comes last.
    while (QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents)) {
    }
    const double took = busy.milliseconds();
    if (std::exchange(has_painted_, false) || took > 1) timings_.push_back(took);
}

}  // namespace varnok::bench
