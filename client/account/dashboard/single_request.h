#pragma once

#include <memory>

#include "client/state/context.h"

namespace varnok {

/// The requests of one control, of which at most one is under way. Copies share that one.
class SingleRequest {
public:
    bool is_pending() const { return *is_pending_; }

    /// Does nothing while a request is pending. Otherwise runs `job` on the account worker, and then
    /// `on_done(result, is_same_sign_in)` on the UI thread, even if the control or the sign-in is gone by
    /// then.
    template <typename Job, typename OnDone>
    void run(Context& context, Job job, OnDone on_done) const {
        if (std::exchange(*is_pending_, true)) return;
        const auto release = [is_pending = is_pending_] { *is_pending = false; };
        context.account_worker.run(
            context.lifetime, std::move(job),
            [release, on_done = std::move(on_done),
             sign_in = ui::Owner(context.sign_in)](const auto& result) {
                release();
                on_done(result, sign_in.alive());
            },
            release);
    }

private:
    std::shared_ptr<bool> is_pending_ = std::make_shared<bool>(false);
};

}  // namespace varnok
