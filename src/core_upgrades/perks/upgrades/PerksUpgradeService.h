// Buys perks: one step of a type for "Soft" or for a watched rewarded ad (from the click hub), or
// free steps for the auto-upgrade. A soft step spends and raises the level in memory and commits
// both in one store commit before anything is reported, so a kill can leave both or neither; an
// ad step commits its level when the ad's success arrives, and a failed ad changes nothing. A soft
// or ad step is reported to analytics ("perks_view"), plays "upgrade" and raises PerkUpgraded; a
// free one is reported once as "FREE" and raises nothing. A type whose level follows the campaign
// (Limit while core upgrades are off) is not raised at all: nothing would change but the price.
// Beyond that the service checks neither the gate nor the row: the widgets offer a step only on its
// type's target row. One per app; main thread.
#pragma once

#include <memory>
#include <string_view>

#include "app/types/ECostType.h"
#include "app/types/EUpgradeType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace Quenby::Currencies {
class CurrenciesAnalyticsBridge;
class Currency;
class CurrencyManager;
}  // namespace Quenby::Currencies

namespace brevok::Skins::Upgrades {
class UpgradesController;
}

namespace brevok::CoreUpgrades::Perks {

class IPerksAds;
class PerksUpgradeButtonClickHandler;

class PerksUpgradeService final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr const char* CURRENCY_KEY = "Soft";
    static constexpr const char* PLACEMENT = "perks_view";
    static constexpr const char* RESOURCE_TYPE = "upgrade";
    static constexpr const char* AD_PLACEMENT_PREFIX = "upgrade/";
    static constexpr const char* UPGRADE_SOUND = "upgrade";

    using Inject =
        platform::di::Inject<Quenby::Currencies::CurrencyManager&, Skins::Upgrades::UpgradesController&,
                             IPerksAds&, PerksUpgradeButtonClickHandler&,
                             Quenby::Currencies::CurrenciesAnalyticsBridge&, platform::ISettingsStore&>;
    PerksUpgradeService(Quenby::Currencies::CurrencyManager& currencies,
                        Skins::Upgrades::UpgradesController& upgrades, IPerksAds& ads,
                        PerksUpgradeButtonClickHandler& clicks,
                        Quenby::Currencies::CurrenciesAnalyticsBridge& currenciesAnalytics,
                        platform::ISettingsStore& store);
    ~PerksUpgradeService() override;
    PerksUpgradeService(const PerksUpgradeService&) = delete;
    PerksUpgradeService& operator=(const PerksUpgradeService&) = delete;

    // Looks up "Soft" and listens to the click hub.
    void Initialize() override;
    // Stops listening; an ad still running then pays nothing.
    void Dispose() override;

    // Raises type by levelsToUpgrade (nothing when 0 or less), commits, and reports one "FREE" step
    // of cost 0. No currency, sound or PerkUpgraded; nothing at all for a type that follows the
    // campaign.
    void UpgradeByFree(app::EUpgradeType type, int levelsToUpgrade);

    // After a soft or ad step, never after a free one.
    platform::Event<app::EUpgradeType> PerkUpgraded;

private:
    // False (logged) for a type whose level follows the campaign: raising it would change nothing.
    [[nodiscard]] bool CanRaise(app::EUpgradeType type, std::string_view method) const;
    void OnUpgradeButtonClicked(app::EUpgradeType type, app::ECostType costType);
    void UpgradeBySoft(app::EUpgradeType type);
    void UpgradeByAds(app::EUpgradeType type);
    void CompleteAdUpgrade(app::EUpgradeType type);
    void Announce(app::EUpgradeType type);

    Quenby::Currencies::CurrencyManager& _currencyManager;
    Skins::Upgrades::UpgradesController& _upgradesController;
    IPerksAds& _ads;
    PerksUpgradeButtonClickHandler& _clicks;
    Quenby::Currencies::CurrenciesAnalyticsBridge& _currenciesAnalytics;
    platform::ISettingsStore& _store;
    Quenby::Currencies::Currency* _softCurrency = nullptr;
    platform::SubscriptionId _clickSubscription = 0;
    // Shared with the ad callbacks in flight, which pay nothing once it is false.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace brevok::CoreUpgrades::Perks
