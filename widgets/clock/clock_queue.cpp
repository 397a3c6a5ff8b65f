/*
 * Keeps callbacks in a map sorted by due time and posting number, so the first entry is the next
 * to run. Adding an entry at the front signals an eventfd, which wakes whoever turns the clock.
 * run_due() then takes entries out one by one under the lock and calls them without it. Time comes
 * from the steady clock, or stands at a fixed value while virtual time is set.
 */
#include "widgets/clock/clock_queue.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "widgets/clock/run_logged.h"

namespace varnok::ui {

ClockQueue::ClockQueue() : wake_descriptor_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    if (wake_descriptor_ < 0) {
        throw std::system_error(errno, std::generic_category(), "eventfd");
    }
}

ClockQueue::~ClockQueue() {
    close(wake_descriptor_);
}

ClockTime ClockQueue::time() const {
    const std::lock_guard lock(mutex_);
    return time_locked();
}

ClockQueue::Status ClockQueue::status() const {
    const std::lock_guard lock(mutex_);
    Status status{time_locked(), std::nullopt, requests_ > 0, virtual_time_.has_value()};
    if (!entries_.empty()) {
        status.next_due = entries_.begin()->first.first;
    }
    return status;
}

std::weak_ptr<ClockEntry> ClockQueue::add(ClockEntry entry, ClockTime delay) {
    auto shared = std::make_shared<ClockEntry>(std::move(entry));
    const std::weak_ptr<ClockEntry> handle = shared;

    const std::lock_guard lock(mutex_);
    insert_locked(shared, time_locked() + delay);
    // Only a new first entry needs a wake, since for a later one the sleeper already wakes early
    // enough.
    if (entries_.begin()->second == shared) {
        wake();
    }
    shared.reset();  // While still locked, so that the callback is destroyed where it runs.
    return handle;
}

void ClockQueue::cancel(const ClockEntry& entry) {
    // Declared before the lock and so destroyed after it is released, callback included. An entry
    // that has already run is not found, as posting numbers are not used twice.
    Entries::node_type removed;
    const std::lock_guard lock(mutex_);
    removed = entries_.extract(entry.position);
}

bool ClockQueue::is_pending(const ClockEntry& entry) const {
    const std::lock_guard lock(mutex_);
    return entries_.contains(entry.position) && entry.owner.alive();
}

void ClockQueue::count_request(int change) {
    const std::lock_guard lock(mutex_);
    requests_ += change;
    // Under virtual time someone may be waiting for the last request to end.
    if (requests_ == 0 && virtual_time_) {
        wake();
    }
}

void ClockQueue::run_due() {
    // Fixed once, before the first callback. At time 100 with 7 as the next number, a callback
    // posted during the run gets {100, 7} at the earliest, which is not below the limit and so
    // waits.
    const ClockEntry::Position limit = [this] {
        const std::lock_guard lock(mutex_);
        return ClockEntry::Position{time_locked(), postings_};
    }();
    while (const auto entry = take_first_before(limit)) {
        if (entry->owner.alive()) {
            run_logged("Scheduled callback", entry->callback);
        }
    }
}

void ClockQueue::set_virtual_time(ClockTime time) {
    const std::lock_guard lock(mutex_);
    virtual_time_ = std::max(time, time_locked());
}

void ClockQueue::resume_real_time() {
    Entries dropped;
    const std::lock_guard lock(mutex_);
    dropped.swap(entries_);
    // Moves the origin so that real time continues from the present reading. This must precede the
    // reset, which changes what time_locked() returns.
    origin_ = std::chrono::steady_clock::now() - time_locked();
    virtual_time_.reset();
}

void ClockQueue::acknowledge_wake() const {
    eventfd_t count = 0;
    // One read clears all the wakes so far. The descriptor does not block, so calling this without
    // a wake returns at once.
    eventfd_read(wake_descriptor_, &count);
}

ClockTime ClockQueue::time_locked() const {
    return virtual_time_ ? *virtual_time_ : std::chrono::steady_clock::now() - origin_;
}

std::shared_ptr<ClockEntry> ClockQueue::take_first_before(ClockEntry::Position limit) {
    const std::lock_guard lock(mutex_);
    if (entries_.empty() || entries_.begin()->first >= limit) {
        return nullptr;
    }
    auto entry = std::move(entries_.extract(entries_.begin()).mapped());
    // Put back before it runs, so the callback can cancel its own repetition. With the owner gone
    // it is not put back, which ends the interval.
    if (entry->period > ClockTime::zero() && entry->owner.alive()) {
        const ClockTime due = entry->position.first;
        // Keeps to the original rhythm: due at 100 with a period of 20 and the time now 150, two
        // turns were missed and the next is 100 + 3 * 20 = 160.
        const auto turns_missed = (time_locked() - due) / entry->period;
        insert_locked(entry, due + (turns_missed + 1) * entry->period);
    }
    return entry;
}

void ClockQueue::insert_locked(const std::shared_ptr<ClockEntry>& entry, ClockTime due) {
    entry->position = {due, postings_++};
    entries_.emplace(entry->position, entry);
}

void ClockQueue::wake() const {
    eventfd_write(wake_descriptor_, 1);
}

}  // namespace varnok::ui
