#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>

#include "widgets/clock/frame_clock.h"

namespace varnok::ui {

/// One scheduled callback.
struct ClockEntry {
    /// The due time, then the order of posting.
    using Position = std::pair<ClockTime, std::uint64_t>;

    Owner owner;
    FrameClock::Callback callback;
    ClockTime period{};  ///< Zero for a one-shot callback.
    Position position{};
};

/// The inside of the frame clock: its time and its callbacks, under one lock.
///
/// Callbacks are run and destroyed with the lock released, since either may come back to the clock.
class ClockQueue {
public:
    /// What whoever turns the clock decides on, read in one piece.
    struct Status {
        ClockTime time;
        std::optional<ClockTime> next_due;
        bool request_outstanding;
        bool is_virtual;
    };

    ClockQueue();
    ~ClockQueue();

    ClockTime time() const;
    Status status() const;

    std::weak_ptr<ClockEntry> add(ClockEntry entry, ClockTime delay);
    void cancel(const ClockEntry& entry);
    bool is_pending(const ClockEntry& entry) const;
    void count_request(int change);

    /// Runs what is due. Whatever that posts waits for the next call, so input and painting get their turn.
    void run_due();

    /// Stops time at `time`, which is never earlier than the present.
    void set_virtual_time(ClockTime time);

    /// Drops every callback and lets time run on from where it stands.
    void resume_real_time();

    /// Becomes readable when the next due time moves forward or the last request ends.
    int wake_descriptor() const { return wake_descriptor_; }
    void acknowledge_wake() const;

private:
    using Entries = std::map<ClockEntry::Position, std::shared_ptr<ClockEntry>>;

    ClockTime time_locked() const;
    std::shared_ptr<ClockEntry> take_first_before(ClockEntry::Position limit);
    void insert_locked(const std::shared_ptr<ClockEntry>& entry, ClockTime due);
    void wake() const;

    const int wake_descriptor_;
    mutable std::mutex mutex_;
    Entries entries_;
    std::uint64_t postings_ = 0;
    int requests_ = 0;
    std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
    std::optional<ClockTime> virtual_time_;
};

}  // namespace varnok::ui
