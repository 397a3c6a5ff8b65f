#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "widgets/clock/lifetime.h"

namespace varnok::ui {

/// A handle on one handler of an `Event`. Dropping the handle leaves the handler connected.
class Connection {
public:
    Connection() = default;

    /// Harmless at any time: twice, from inside the handler, or after the event is gone.
    void disconnect() {
        if (const auto link = link_.lock()) link->connected = false;
    }

private:
    template <typename...>
    friend class Event;

    struct Link {
        Owner owner;
        bool connected = true;

        bool live() const { return connected && owner.alive(); }
    };

    explicit Connection(std::weak_ptr<Link> link) : link_(std::move(link)) {}

    std::weak_ptr<Link> link_;
};

/// Calls its handlers in the order in which they were connected. UI thread only.
///
/// A handler takes the event's arguments, or none. It may connect and disconnect handlers, and destroy the
/// event. It should capture widgets by reference: a `shared_ptr` to its own widget or popup would keep that
/// alive for ever.
template <typename... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() {
        for (const auto& slot : slots_) slot->connected = false;
    }

    /// For a handler whose captures last as long as the event.
    template <typename Handler>
    Connection connect(Handler handler) {
        return connect(Owner::none(), std::move(handler));
    }

    /// For a handler that must end with `owner`.
    template <typename Handler>
    Connection connect(Owner owner, Handler handler) {
        std::erase_if(slots_, [](const auto& slot) { return !slot->live(); });
        const auto& slot = slots_.emplace_back(new Slot{{std::move(owner)}, {}});
        if constexpr (std::is_invocable_v<Handler&, const Args&...>) {
            slot->call = std::move(handler);
        } else {
            slot->call = [handler = std::move(handler)](const Args&...) mutable { handler(); };
        }
        return Connection(slot);
    }

    void emit(const Args&... args) const {
        for (const auto slots = slots_; const auto& slot : slots) {
            if (slot->live()) slot->call(args...);
        }
    }

private:
    struct Slot : Connection::Link {
        std::function<void(const Args&...)> call;
    };

    std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace varnok::ui
