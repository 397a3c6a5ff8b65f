#pragma once

#include <QObject>
#include <functional>

#include "bench/client/figures.h"
#include "tests/support/app/app_test.h"

namespace varnok::bench {

/// The whole application in an X window, with the real mixer, and a person in front of it.
///
/// The game's pauses pass on virtual time and requests are not waited for, so the real time that a frame or a
/// click takes, painting included, is time for which the UI thread could not have answered anybody.
class Sitting : private QObject {
public:
    /// Sits through the splash screen, until the table has slid in.
    Sitting();

    GameScreen& table() { return app_.features.game_app()->root; }
    const RoundController& round() const { return app_.features.game_app()->round; }
    const test::UiDriver& user() const { return *user_; }

    /// Each of these is followed by a second of frames.
    void press(const ui::Widget& button);
    void press(std::string_view caption) { press(user_->get(caption)); }
    void act(const std::function<void(test::UiDriver&)>& action);

    /// Lets the time pass frame by frame.
    void watch(double seconds);
    /// Does so, no faster than a server can follow, until the condition holds. Throws if it never does.
    void watch_until(const std::function<bool()>& condition);

    enum class Frames { ALL, FEW };
    /// From New to the first trick, which is left to auto play.
    void start_round(Frames frames);
    /// From New to the end of the records popup, on auto play.
    void play_round(Frames frames);

    /// The milliseconds of every frame or action that painted something or took over a millisecond, since
    /// the last call.
    std::vector<double> take_timings() { return std::exchange(timings_, {}); }

private:
    void wait(Frames frames, const std::function<bool()>& condition);
    void give_up_if_stuck(const Stopwatch& waited) const;
    bool eventFilter(QObject*, QEvent* event) override;
    void timed(const std::function<void()>& work);

    ui::VirtualTime time_;
    VarnokApp app_{load_state(), make_sdl_audio_output()};
    std::optional<test::UiDriver> user_;
    std::vector<double> timings_;
    bool has_painted_ = false;
};

}  // namespace varnok::bench
