/*
 * Sends an event every 50 ms of virtual time to two debounced bindings with different intervals
 * and checks which calls get through.
 */
#include "widgets/tapguard/tapguard.h"

#include <gmock/gmock.h>

#include "widgets/clock/virtual_time.h"
#include "widgets/scene/event.h"

namespace varnok::ui {
namespace {

using testing::ElementsAre;

TEST(Tapguard, DropsRepeatsWithoutExtendingTheIntervalAndForEachBindingApart) {
    VirtualTime time;
    Event<int> event;
    std::vector<int> admitted;
    int slow_calls = 0;
    bind_debounced_once(
        event, [&](int ms) { admitted.push_back(ms); }, 0.15);
    bind_debounced_once(
        event, [&] { ++slow_calls; }, 0.4);

    for (int ms = 0; ms <= 400; ms += 50) {
        event.emit(ms);
        time.advance(0.05);
    }
    // After 0, the repeats at 50 and 100 are dropped and 150 is admitted. Had they restarted the
    // interval, nothing after 0 would pass. The 0.4 s binding admits 0 and 400.
    EXPECT_THAT(admitted, ElementsAre(0, 150, 300));
    EXPECT_EQ(slow_calls, 2);
}

}  // namespace
}  // namespace varnok::ui
