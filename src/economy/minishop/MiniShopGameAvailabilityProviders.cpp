/*
 * Tells whether a battle source can be used now and announces when that answer may have changed.
 * Nothing is cached: GetAvailability reads the live state on every call. The event handlers drop
 * the new status and pass on just the source id, so a listener has to ask again to learn the
 * result.
 */
#include "economy/minishop/MiniShopGameAvailabilityProviders.h"

#include "economy/minishop/MiniShopSourceActionKeys.h"
#include "platform/connectivity/Connectivity.h"

namespace brevok::MiniShop {

MiniShopMainSagaAvailabilityProvider::MiniShopMainSagaAvailabilityProvider(
    platform::ConnectivityCheck& connectivity)
    : _connectivity(connectivity) {
    // The handler captures this, so the subscription must be cleared before the provider is
    // destroyed. Calling front() is valid because the id list always holds one entry.
    _subscriptions.Add(_connectivity.StatusChanged,
                       [this](bool) { AvailabilityChanged.Invoke(SourceIds().front()); });
}

const std::vector<std::string>& MiniShopMainSagaAvailabilityProvider::SourceIds() const {
    static const std::vector<std::string> ids{std::string(MiniShopSourceActionKeys::GameMainSaga)};
    return ids;
}

MiniShopSourceAvailability MiniShopMainSagaAvailabilityProvider::GetAvailability(
    const MiniShopSourceData&) const {
    return _connectivity.IsConnected() ? MiniShopSourceAvailability::Available()
                                       : MiniShopSourceAvailability::Offline();
}

MiniShopPvpAvailabilityProvider::MiniShopPvpAvailabilityProvider(platform::ConnectivityCheck& connectivity,
                                                                 IMiniShopPvp& pvp)
    : _connectivity(connectivity), _pvp(pvp) {
    _subscriptions.Add(_connectivity.StatusChanged,
                       [this](bool) { AvailabilityChanged.Invoke(SourceIds().front()); });
    // Shares the bag with the connectivity subscription, so one Clear ends both, and either event
    // announces the same id.
    _subscriptions.Add(_pvp.AvailableChanged,
                       [this](bool) { AvailabilityChanged.Invoke(SourceIds().front()); });
}

const std::vector<std::string>& MiniShopPvpAvailabilityProvider::SourceIds() const {
    static const std::vector<std::string> ids{std::string(MiniShopSourceActionKeys::GamePvp)};
    return ids;
}

MiniShopSourceAvailability MiniShopPvpAvailabilityProvider::GetAvailability(const MiniShopSourceData&) const {
    // Connectivity is tested first, so a locked PvP is reported as Offline while the device is
    // offline. With an unlock level of 12, offline gives Offline and online but locked gives
    // LockedAt(12).
    if (!_connectivity.IsConnected()) {
        return MiniShopSourceAvailability::Offline();
    }
    return _pvp.IsAvailable() ? MiniShopSourceAvailability::Available()
                              : MiniShopSourceAvailability::LockedAt(_pvp.GetActivateFromLevel());
}

}  // namespace brevok::MiniShop
