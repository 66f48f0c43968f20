/*
 * Puts the mini shop's questions and its open request to the race, and relays the race's
 * active-state event between Initialize and Dispose. No answer is cached, so it reflects the race
 * at the moment of the call.
 */
#include "pvp/region_rush/flow/RegionRushMiniShopSource.h"

#include "pvp/region_rush/flow/RegionRushProvider.h"
#include "pvp/region_rush/model/RegionRushStateSystem.h"
#include "pvp/region_rush/stages/RegionRushRemoteConfig.h"
#include "pvp/region_rush/ui/RegionRushOpenService.h"

namespace brevok::RegionRush {

void RegionRushMiniShopSource::Initialize() {
    // The handler captures this, so the subscription must end before the object is destroyed.
    _activeChanged = _provider.ActivationStateProvider().ActiveStateChanged.Subscribe(
        [this](bool isActive) { ActiveStateChanged.Invoke(isActive); });
}

void RegionRushMiniShopSource::Dispose() {
    _provider.ActivationStateProvider().ActiveStateChanged.Unsubscribe(_activeChanged);
    _activeChanged = 0;
}

bool RegionRushMiniShopSource::IsSystemActive() const {
    return _provider.IsSystemActive();
}

int RegionRushMiniShopSource::ActivateFromLevel() const {
    return _remote.ActivateFromLevel();
}

bool RegionRushMiniShopSource::Open(std::string_view placement, std::function<void()> onComplete) {
    return _open.Open(placement, std::move(onComplete));
}

}  // namespace brevok::RegionRush
