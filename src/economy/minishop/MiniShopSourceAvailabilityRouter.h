// Answers whether a go-to source's destination is open by asking the provider bound for its source
// id, and re-raises every provider's AvailabilityChanged as its own. The map is built once from every
// provider bound in the container; two providers claiming one id (ignoring case) is
// std::invalid_argument at creation. Main thread only.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "economy/minishop/IMiniShopSourceAvailabilityProvider.h"
#include "economy/minishop/MiniShopIdLess.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::MiniShop {

class MiniShopSourceAvailabilityRouter final : public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<std::vector<IMiniShopSourceAvailabilityProvider*>>;
    explicit MiniShopSourceAvailabilityRouter(std::vector<IMiniShopSourceAvailabilityProvider*> providers);
    MiniShopSourceAvailabilityRouter(const MiniShopSourceAvailabilityRouter&) = delete;
    MiniShopSourceAvailabilityRouter& operator=(const MiniShopSourceAvailabilityRouter&) = delete;
    // Stops listening to the providers; the container calls it before they go.
    void Dispose() override;

    [[nodiscard]] bool HasProvider(std::string_view sourceId) const { return _map.contains(sourceId); }
    // The provider's answer; a source id with no provider is std::out_of_range.
    [[nodiscard]] MiniShopSourceAvailability GetAvailability(const MiniShopSourceData& data) const;

    platform::Event<const std::string&> AvailabilityChanged;

private:
    std::vector<IMiniShopSourceAvailabilityProvider*> _providers;
    std::map<std::string, IMiniShopSourceAvailabilityProvider*, MiniShopIdLess> _map;
    std::vector<std::pair<IMiniShopSourceAvailabilityProvider*, platform::SubscriptionId>> _subscriptions;
};

}  // namespace brevok::MiniShop
