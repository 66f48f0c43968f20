// What the inventory's ad path needs from rewarded ads and from the skip currency, both owned by
// later subsystems; the composition adapts the real services to these. Main thread only.
#pragma once

#include "platform/core/Event.h"

namespace brevok::Inventory {

// Rewarded ads as the ad path sees them.
class IInventoryRewardedAds {
public:
    virtual ~IInventoryRewardedAds() = default;
    // Rewarded ads are switched on at all.
    [[nodiscard]] virtual bool IsEnabled() const = 0;
    // A rewarded ad is ready to show now.
    [[nodiscard]] virtual bool IsAvailable() const = 0;

    // Raised with the new readiness whenever it changes.
    platform::Event<bool> AvailabilityChanged;
    // A rewarded ad finished loading.
    platform::Event<> Loaded;
    // A rewarded ad was closed, watched or not.
    platform::Event<> Finished;
};

// The skip currency "Skipit", which pays where a rewarded ad would.
class IInventorySkipits {
public:
    virtual ~IInventorySkipits() = default;
    // At least one whole unit is held and rewarded ads are on.
    [[nodiscard]] virtual bool CanSpend() const = 0;
};

}  // namespace brevok::Inventory
