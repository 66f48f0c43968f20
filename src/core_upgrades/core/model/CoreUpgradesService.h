// Performs core upgrades. At start, once the remote values and the sheet are applied (feature on), it raises
// lagging levels for free and, in the same commit, moves the last collected rank to the result, so free
// levels pay no rank rewards. An upgrade paid in soft currency spends and levels in one commit; a SOFT
// request the balance cannot pay (a tap on stale card data) is refused with a warning and changes nothing.
// ADS, SKIPIT and FREE requests come after their reward flow succeeded and spend nothing here. UpgradeStarted
// and UpgradeCompleted are raised around the currency and level changes of an accepted Upgrade. Main thread.
#pragma once

#include "app/types/ECostType.h"
#include "app/types/EUpgradeType.h"
#include "core_upgrades/core/config/ICoreUpgradesConfigsReady.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace Quenby::Currencies {
class Currency;
class CurrencyManager;
}  // namespace Quenby::Currencies

namespace brevok::Skins::Upgrades {
class UpgradesController;
}

namespace brevok::CoreUpgrades::Analytics {
class CoreUpgradesAnalytics;
}

namespace brevok::CoreUpgrades {

class CoreUpgradesAutoLeveling;
class CoreUpgradesCollectedRankTracker;
class CoreUpgradesConfigWrapper;

class CoreUpgradesService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr const char* SoftCurrencyId = "Soft";

    using Inject =
        platform::di::Inject<Skins::Upgrades::UpgradesController&, CoreUpgradesAutoLeveling&,
                             CoreUpgradesCollectedRankTracker&, CoreUpgradesConfigWrapper&,
                             Analytics::CoreUpgradesAnalytics&, Quenby::Currencies::CurrencyManager&,
                             platform::ISettingsStore&, ICoreUpgradesConfigsReady*>;
    CoreUpgradesService(Skins::Upgrades::UpgradesController& upgrades, CoreUpgradesAutoLeveling& autoLeveling,
                        CoreUpgradesCollectedRankTracker& rankTracker, CoreUpgradesConfigWrapper& config,
                        Analytics::CoreUpgradesAnalytics& analytics,
                        Quenby::Currencies::CurrencyManager& currencies, platform::ISettingsStore& store,
                        ICoreUpgradesConfigsReady* configsReady = nullptr);
    CoreUpgradesService(const CoreUpgradesService&) = delete;
    CoreUpgradesService& operator=(const CoreUpgradesService&) = delete;

    // Once the configs are ready, feature on: the start-up levelling and the collected-rank setup,
    // committed together.
    void Initialize() override;
    void Dispose() override { _start.Cancel(); }

    // One level of type, paid with costType (SOFT spends cost). False, with nothing changed and no
    // event, for a SOFT request the balance cannot pay or when there is no soft currency.
    bool Upgrade(app::EUpgradeType type, app::ECostType costType, int cost);
    // As Upgrade without the two events.
    bool BuyUpgrade(app::EUpgradeType type, app::ECostType costType, int cost);

    platform::Event<app::EUpgradeType, app::ECostType> UpgradeStarted;
    platform::Event<app::EUpgradeType, app::ECostType> UpgradeCompleted;

private:
    void LevelAtStart();
    [[nodiscard]] bool CanPay(app::EUpgradeType type, app::ECostType costType, int cost) const;
    // Spends (SOFT), levels and commits both.
    void PayAndLevel(app::EUpgradeType type, app::ECostType costType, int cost);
    void PerformUpgrade(app::EUpgradeType type, int deltaLevel, app::ECostType costType, int cost);
    void SpendCurrency(app::EUpgradeType type, int cost);

    Skins::Upgrades::UpgradesController& _upgradesController;
    CoreUpgradesAutoLeveling& _autoLeveling;
    CoreUpgradesCollectedRankTracker& _collectedRankTracker;
    CoreUpgradesConfigWrapper& _configWrapper;
    Analytics::CoreUpgradesAnalytics& _analytics;
    platform::ISettingsStore& _store;
    ICoreUpgradesConfigsReady* _configsReady = nullptr;
    Quenby::Currencies::Currency* _softCurrency = nullptr;
    CoreUpgradesStartStep _start;
};

}  // namespace brevok::CoreUpgrades
