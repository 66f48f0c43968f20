// The core-upgrade reports: the item-progression event and "core_upgrade" (to the regional
// analytics and the cloud, with common data) for every level raised, and the soft-currency spend.
// The item-progression and spend reports go nowhere while their services are not bound. Main thread.
#pragma once

#include <span>

#include "app/types/ECostType.h"
#include "app/types/EUpgradeType.h"
#include "platform/di/Inject.h"

namespace Dravik::Analytics {
class Analytic;
}

namespace Quenby::Currencies {
class CurrenciesAnalyticsBridge;
class Currency;
}  // namespace Quenby::Currencies

namespace brevok::Skins::Upgrades {
class UpgradesController;
}

namespace brevok::CoreUpgrades::Analytics {

class CoreUpgradesAnalytics final {
public:
    static constexpr const char* EventName = "core_upgrade";
    static constexpr const char* Placement = "core_upgrades";
    static constexpr const char* ResourceType = "player_upgrade";

    using Inject = platform::di::Inject<Skins::Upgrades::UpgradesController&, Dravik::Analytics::Analytic*,
                                        Quenby::Currencies::CurrenciesAnalyticsBridge*>;
    CoreUpgradesAnalytics(Skins::Upgrades::UpgradesController& upgrades,
                          Dravik::Analytics::Analytic* analytic,
                          Quenby::Currencies::CurrenciesAnalyticsBridge* currencies)
        : _upgradesController(upgrades), _analytic(analytic), _currenciesAnalytics(currencies) {}
    CoreUpgradesAnalytics(const CoreUpgradesAnalytics&) = delete;
    CoreUpgradesAnalytics& operator=(const CoreUpgradesAnalytics&) = delete;

    // After the level change: item progression (placement "core_upgrades"), then "core_upgrade".
    void TrackUpgrade(app::EUpgradeType type, app::ECostType costType, int cost);
    void TrackCoreUpgradeEvent(app::EUpgradeType type, app::ECostType costType);
    void TrackCurrencySpend(app::EUpgradeType type, Quenby::Currencies::Currency& currency, int cost);
    // The levels of types minus their number.
    [[nodiscard]] int GetTotalUpgradesCount(std::span<const app::EUpgradeType> types) const;

private:
    Skins::Upgrades::UpgradesController& _upgradesController;
    Dravik::Analytics::Analytic* _analytic = nullptr;
    Quenby::Currencies::CurrenciesAnalyticsBridge* _currenciesAnalytics = nullptr;
};

}  // namespace brevok::CoreUpgrades::Analytics
