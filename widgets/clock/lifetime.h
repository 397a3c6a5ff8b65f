#pragma once

#include <memory>
#include <utility>

namespace varnok::ui {

/// Makes its holder an owner of callbacks: whatever is tied to it is dropped once it is gone.
/// Keep one as a member, and destroy it on the UI thread, where the callbacks run.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Drops everything tied to this lifetime so far. What is tied to it afterwards lives on.
    void renew() { token_ = std::make_shared<char>(); }

private:
    friend class Owner;
    std::shared_ptr<const void> token_ = std::make_shared<char>();
};

/// A weak view of a `Lifetime`, free to be copied to any thread and to outlive it.
class Owner {
public:
    Owner(const Lifetime& lifetime) : token_(lifetime.token_), mortal_(true) {}

    /// The owner of callbacks that refer to nothing that could go away.
    static Owner none() { return {}; }

    bool alive() const { return !mortal_ || !token_.expired(); }

private:
    Owner() = default;

    std::weak_ptr<const void> token_;
    bool mortal_ = false;
};

/// Wraps `callback` so that calling it does nothing once `owner` is gone.
template <typename Callback>
auto guarded(Owner owner, Callback callback) {
    return [owner = std::move(owner), callback = std::move(callback)](auto&&... arguments) {
        if (owner.alive()) {
            callback(std::forward<decltype(arguments)>(arguments)...);
        }
    };
}

}  // namespace varnok::ui
