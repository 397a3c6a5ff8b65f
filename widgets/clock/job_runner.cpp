#include "widgets/clock/job_runner.h"

#include "widgets/clock/run_logged.h"

namespace varnok::ui {

void JobRunner::perform(Task task) const {
    FrameClock::Callback outcome = std::move(task.on_failure);
    if (!task.stop.stop_requested()) {
        run_logged(name_ + " job", [&] { outcome = task.work(task.stop.get_token()); });
    }
    task.work = nullptr;  // The job's copies are gone by the time the UI thread hears of it.
    if (outcome) {
        frame_clock().schedule_once(task.owner, std::move(outcome));
    }
}

void JobRunner::refuse(Task task) const {
    task.stop.request_stop();
    perform(std::move(task));
}

}  // namespace varnok::ui
