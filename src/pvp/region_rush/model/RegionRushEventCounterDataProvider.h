// The lifetime count of stage starts and returns to the first stage through a collection
// ("region_rush.starts_count"), reported to analytics as the event count.
#pragma once

#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::RegionRush {

class RegionRushEventCounterDataProvider final {
public:
    static constexpr const char* Key = "region_rush.starts_count";

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit RegionRushEventCounterDataProvider(platform::ISettingsStore& store);
    RegionRushEventCounterDataProvider(const RegionRushEventCounterDataProvider&) = delete;
    RegionRushEventCounterDataProvider& operator=(const RegionRushEventCounterDataProvider&) = delete;

    // Adds one, writes it and returns the new count.
    int IncEventCount();
    [[nodiscard]] int GetCurrentEventCount() const { return _lifetimeEventsCount; }

private:
    platform::ISettingsStore& _store;
    int _lifetimeEventsCount = 0;
};

}  // namespace brevok::RegionRush
