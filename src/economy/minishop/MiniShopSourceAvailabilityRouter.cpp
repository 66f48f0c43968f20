/*
 * Builds an id-to-provider map in the constructor and answers each query by forwarding it to the
 * provider found there. A change announced by a provider is passed on with its source id, so a
 * listener needs one subscription for all sources.
 */
#include "economy/minishop/MiniShopSourceAvailabilityRouter.h"

#include <stdexcept>

namespace brevok::MiniShop {

MiniShopSourceAvailabilityRouter::MiniShopSourceAvailabilityRouter(
    std::vector<IMiniShopSourceAvailabilityProvider*> providers)
    : _providers(std::move(providers)) {
    for (IMiniShopSourceAvailabilityProvider* provider : _providers) {
        for (const std::string& id : provider->SourceIds()) {
            if (!_map.emplace(id, provider).second) {
                throw std::invalid_argument("MiniShopSourceAvailabilityRouter: two providers for source '" +
                                            id + "'");
            }
        }
    }
    // Subscribing waits until the whole map is built. A duplicate id throws above, and Dispose
    // never runs on a half-built router, so a subscription made earlier would leave a provider
    // with a callback into a dead object.
    for (IMiniShopSourceAvailabilityProvider* provider : _providers) {
        _subscriptions.emplace_back(provider,
                                    provider->AvailabilityChanged.Subscribe(
                                        [this](const std::string& id) { AvailabilityChanged.Invoke(id); }));
    }
}

void MiniShopSourceAvailabilityRouter::Dispose() {
    for (auto& [provider, id] : _subscriptions) {
        provider->AvailabilityChanged.Unsubscribe(id);
    }
    // Emptying the list makes a second Dispose do nothing.
    _subscriptions.clear();
}

MiniShopSourceAvailability MiniShopSourceAvailabilityRouter::GetAvailability(
    const MiniShopSourceData& data) const {
    auto found = _map.find(data.SourceId);
    if (found == _map.end()) {
        throw std::out_of_range("MiniShopSourceAvailabilityRouter: no provider for source '" + data.SourceId +
                                "'");
    }
    return found->second->GetAvailability(data);
}

}  // namespace brevok::MiniShop
