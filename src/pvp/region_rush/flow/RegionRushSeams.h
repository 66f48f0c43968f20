// What the race answers for features built before it: the local notifications' region-rush group
// (when the current stage started, only while one runs) and the mini shop (active, start level,
// open through the open service, ActiveStateChanged relayed).
#pragma once

#include <functional>
#include <string_view>

#include "app/time/DateTime.h"
#include "economy/minishop/MiniShopFeatureSeams.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "services/notifications/game/groups/IRegionRushNotificationsSource.h"

namespace brevok::RegionRush {

class RegionRushProvider;
class RegionRushRemoteConfigWrapper;
namespace UI {
class RegionRushOpenService;
}

class RegionRushNotificationsSource final : public Dravik::Notifications::IRegionRushNotificationsSource {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Notifications::IRegionRushNotificationsSource>;
    using Inject = platform::di::Inject<const RegionRushProvider&>;
    explicit RegionRushNotificationsSource(const RegionRushProvider& provider) : _provider(provider) {}

    // The stage start while the race is active and started; false otherwise.
    [[nodiscard]] bool TryGetStartStageTime(app::DateTime& out) const override;

private:
    const RegionRushProvider& _provider;
};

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
    RegionRushMiniShopSource(const RegionRushMiniShopSource&) = delete;
    RegionRushMiniShopSource& operator=(const RegionRushMiniShopSource&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] bool IsSystemActive() const override;
    [[nodiscard]] int ActivateFromLevel() const override;
    bool Open(std::string_view placement, std::function<void()> onComplete) override;

private:
    RegionRushProvider& _provider;
    const RegionRushRemoteConfigWrapper& _remote;
    UI::RegionRushOpenService& _open;
    platform::SubscriptionId _activeChanged = 0;
};

}  // namespace brevok::RegionRush
