#include "services/livestatus/outbox.h"

namespace varnok::services {

void Outbox::put(std::string text) {
    const std::scoped_lock lock(mutex_);
    texts_.push(std::move(text));
    if (wake_) wake_();
}

std::optional<std::string> Outbox::take() {
    const std::scoped_lock lock(mutex_);
    if (texts_.empty()) return std::nullopt;
    std::string text = std::move(texts_.front());
    texts_.pop();
    return text;
}

void Outbox::on_put(std::function<void()> wake) {
    const std::scoped_lock lock(mutex_);
    wake_ = std::move(wake);
}

}  // namespace varnok::services
