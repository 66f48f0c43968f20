// What the race answers for the mini shop: whether it is active, from which level, opening it
// through the open service, and ActiveStateChanged relayed from the race.
#pragma once

#include <functional>
#include <string_view>

#include "economy/minishop/MiniShopFeatureSeams.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::RegionRush {

// Forward declarations are enough because the class holds only references; the .cpp includes the
// full types to call them.
class RegionRushProvider;
class RegionRushRemoteConfigWrapper;
namespace UI {
class RegionRushOpenService;
}

// Keeps no race state, only the subscription id. Initialize must run once before Dispose: a second
// Initialize would overwrite the id, and the first subscription could no longer be ended through
// it.
class RegionRushMiniShopSource final : public MiniShop::IMiniShopRegionRush,
                                       public platform::di::IInitializable,
                                       public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<MiniShop::IMiniShopRegionRush, platform::di::IInitializable,
                                                platform::di::IDisposable>;
    using Inject = platform::di::Inject<RegionRushProvider&, const RegionRushRemoteConfigWrapper&,
                                        UI::RegionRushOpenService&>;
    RegionRushMiniShopSource(RegionRushProvider& provider, const RegionRushRemoteConfigWrapper& remote,
                             UI::RegionRushOpenService& open)
        : _provider(provider), _remote(remote), _open(open) {}
    // Not copyable, because the subscribed handler holds this object's address and a copy would
    // carry the same id without a handler of its own.
    RegionRushMiniShopSource(const RegionRushMiniShopSource&) = delete;
    RegionRushMiniShopSource& operator=(const RegionRushMiniShopSource&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsSystemActive() const override;
    [[nodiscard]] int ActivateFromLevel() const override;
    bool Open(std::string_view placement, std::function<void()> onComplete) override;

private:
    // The three references are not owned; the provider must still be alive when Dispose
    // unsubscribes through it.
    RegionRushProvider& _provider;
    const RegionRushRemoteConfigWrapper& _remote;
    UI::RegionRushOpenService& _open;
    // The id from Subscribe, needed to unsubscribe; 0 before Initialize and after Dispose.
    platform::SubscriptionId _activeChanged = 0;
};

}  // namespace brevok::RegionRush
