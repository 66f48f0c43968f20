// Picks the ads mode once, when the start-up's remote values and sheets are applied (the configured
// mode while rewarded ads are enabled, else the fallback), and keeps it until the app restarts; a
// mode the factory refuses is logged and NEVER is used instead. Until then no card is offered for an
// ad. It answers which cards an ad may pay for and raises StrategyUpdated when
// that answer may have changed after an upgrade or a soft-currency change. Main thread.
#pragma once

#include <memory>
#include <string>

#include "app/types/ECostType.h"
#include "app/types/EUpgradeType.h"
#include "core_upgrades/core/ads/IAdsModeStrategy.h"
#include "core_upgrades/core/config/ECoreUpgradesAdsMode.h"
#include "core_upgrades/core/config/ICoreUpgradesConfigsReady.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::CoreUpgrades {

class AdsModeStrategyFactory;
class CoreUpgradesConfigWrapper;
class CoreUpgradesExternalEventsGate;
class CoreUpgradesService;
class IRewardedAdsState;

class CoreUpgradesAdsModeController final : public platform::di::IInitializable,
                                            public platform::di::IDisposable {
public:
    using Inject =
        platform::di::Inject<AdsModeStrategyFactory&, CoreUpgradesConfigWrapper&, CoreUpgradesService&,
                             CoreUpgradesExternalEventsGate&, IRewardedAdsState&, ICoreUpgradesConfigsReady*>;
    CoreUpgradesAdsModeController(AdsModeStrategyFactory& factory, CoreUpgradesConfigWrapper& config,
                                  CoreUpgradesService& service, CoreUpgradesExternalEventsGate& gate,
                                  IRewardedAdsState& rewardedAds,
                                  ICoreUpgradesConfigsReady* configsReady = nullptr);
    CoreUpgradesAdsModeController(const CoreUpgradesAdsModeController&) = delete;
    CoreUpgradesAdsModeController& operator=(const CoreUpgradesAdsModeController&) = delete;

    // Subscribes to completed upgrades and soft-currency changes (also with the feature off), and
    // builds the strategy once the configs are ready.
    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] ECoreUpgradesAdsMode GetCurrentAdsMode() const;
    // The mode the strategy was built for (NEVER after a refused mode, NONE before it is built).
    [[nodiscard]] ECoreUpgradesAdsMode ActiveAdsMode() const { return _activeAdsMode; }
    [[nodiscard]] bool CanBeShownWithAds(app::EUpgradeType upgradeType) const;

    platform::Event<> StrategyUpdated;

private:
    void Setup();
    void OnUpgradeCompleted(app::EUpgradeType type, app::ECostType costType);
    void OnCurrencyChanged(const std::string& currencyId, float amount);

    AdsModeStrategyFactory& _factory;
    CoreUpgradesConfigWrapper& _configWrapper;
    CoreUpgradesService& _service;
    CoreUpgradesExternalEventsGate& _gate;
    IRewardedAdsState& _rewardedAds;
    ICoreUpgradesConfigsReady* _configsReady = nullptr;
    std::unique_ptr<IAdsModeStrategy> _strategy;
    ECoreUpgradesAdsMode _activeAdsMode = ECoreUpgradesAdsMode::NONE;
    platform::SubscriptionBag _subscriptions;
    CoreUpgradesStartStep _start;
};

}  // namespace brevok::CoreUpgrades
