// Builds a perk row of one level: per type of the tree its price and value from the upgrade
// tables, whether the player has bought it, whether it is the type's next step below the gate (never
// for a type whose level follows the campaign, which no purchase raises), and whether "Soft" or an
// interstitial ad could pay for it now. Initialize looks up "Soft"; rows are
// built into the caller's storage, so building one allocates nothing. One per app; main thread.
#pragma once

#include "core_upgrades/perks/model/PerksGroupData.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Quenby::Currencies {
class Currency;
class CurrencyManager;
}  // namespace Quenby::Currencies

namespace brevok::Skins::Upgrades {
class UpgradesController;
}

namespace brevok::CoreUpgrades::Perks {

class IPerksAds;
class PerksGroupDataProvider;

class PerkItemFactory final : public platform::di::IInitializable {
public:
    static constexpr const char* CURRENCY_KEY = "Soft";

    using Inject = platform::di::Inject<Skins::Upgrades::UpgradesController&, PerksGroupDataProvider&,
                                        Quenby::Currencies::CurrencyManager&, IPerksAds&>;
    PerkItemFactory(Skins::Upgrades::UpgradesController& upgrades, PerksGroupDataProvider& provider,
                    Quenby::Currencies::CurrencyManager& currencies, IPerksAds& ads)
        : _upgradesController(upgrades), _provider(provider), _currencyManager(currencies), _ads(ads) {}
    PerkItemFactory(const PerkItemFactory&) = delete;
    PerkItemFactory& operator=(const PerkItemFactory&) = delete;

    // Looks up "Soft"; without it no perk is affordable by soft.
    void Initialize() override;

    // The perk row of upgradeLevel.
    [[nodiscard]] PerksGroupData Create(int upgradeLevel) const;
    // The same, written over row.
    void Fill(int upgradeLevel, PerksGroupData& row) const;

private:
    Skins::Upgrades::UpgradesController& _upgradesController;
    PerksGroupDataProvider& _provider;
    Quenby::Currencies::CurrencyManager& _currencyManager;
    IPerksAds& _ads;
    Quenby::Currencies::Currency* _softCurrency = nullptr;
};

}  // namespace brevok::CoreUpgrades::Perks
