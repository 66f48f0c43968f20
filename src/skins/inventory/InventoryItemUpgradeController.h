// The inventory's upgrade flow: which prices of a SkinData snapshot are tested and spent, and what
// one upgrade tells the rest of the game. An upgrade is committed whole: the spent fragments, the
// spent currency and the new level go to the settings store in one save, before any analytics,
// vibration or event, so no redraw or sound ever shows an upgrade that a crash could lose. On the
// reward path (an ad, a "Skipit" or a free claim paid the currency part) a fragment spend that
// fails upgrades nothing and raises UpgradeCompleted with false; a "Skipit" taken for it is given
// back. Main thread only.
#pragma once

#include <string_view>

#include "app/types/ECostType.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "services/vibrations/EVibrationId.h"
#include "skins/inventory/SkinData.h"

namespace platform {
class ISettingsStore;
}

namespace Quenby::Currencies {
class CurrenciesAnalyticsBridge;
class Currency;
class CurrencyManager;
}  // namespace Quenby::Currencies

namespace Dravik::Vibrations {
class VibrationsController;
}

namespace brevok::Skins {
class FragmentsController;
class PlayerSkinsUpgradesController;
class SkinsAnalytics;
class SkinsInventoryAnalytics;
}  // namespace brevok::Skins

namespace brevok::Inventory {

class InventoryItemUpgradeController final {
public:
    static constexpr std::string_view Reason = "skin_upgrade";
    static constexpr std::string_view Placement = "skins_inventory_view";
    static constexpr const char* SkipitCurrencyId = "Skipit";

    using Inject =
        platform::di::Inject<Skins::FragmentsController&, Skins::PlayerSkinsUpgradesController&,
                             Dravik::Vibrations::VibrationsController&, Skins::SkinsAnalytics&,
                             Skins::SkinsInventoryAnalytics&, Quenby::Currencies::CurrenciesAnalyticsBridge&,
                             Quenby::Currencies::CurrencyManager&, platform::ISettingsStore&>;
    InventoryItemUpgradeController(Skins::FragmentsController& fragments,
                                   Skins::PlayerSkinsUpgradesController& upgrades,
                                   Dravik::Vibrations::VibrationsController& vibrations,
                                   Skins::SkinsAnalytics& analytics,
                                   Skins::SkinsInventoryAnalytics& inventoryAnalytics,
                                   Quenby::Currencies::CurrenciesAnalyticsBridge& currenciesAnalytics,
                                   Quenby::Currencies::CurrencyManager& currencies,
                                   platform::ISettingsStore& store);
    InventoryItemUpgradeController(const InventoryItemUpgradeController&) = delete;
    InventoryItemUpgradeController& operator=(const InventoryItemUpgradeController&) = delete;

    // The upgrade button's path: false and nothing done unless the snapshot holds both the fragments
    // and the currency; otherwise UpgradeByCurrency and true.
    bool TryUpgradeItemWithSpend(const SkinData& data);
    // Spends the snapshot's fragment and currency prices and upgrades. When the live balances no
    // longer cover them nothing is spent and nothing is raised.
    void UpgradeByCurrency(const SkinData& data);
    // The reward buttons' path, after the currency part was paid by costType (ADS or SKIPIT with 1,
    // FREE with 0): spends the fragments and upgrades; see the class comment for a failed spend.
    void UpgradeItemWithSpendFragments(const SkinData& data, app::ECostType costType, int price);

    // The upgrade currency of skin upgrades; nullptr when none is configured.
    [[nodiscard]] Quenby::Currencies::Currency* UpgradeCurrency();
    // Vibrates unless the id is NONE.
    void PlayVibration(Dravik::Vibrations::EVibrationId id);

    // After the level rose and was committed: the skin and the payment's cost type.
    platform::Event<const Skins::BrevokSkin&, app::ECostType> UpgradeStarted;
    // The skin, and true when it was upgraded (false when the reward path's fragment spend failed).
    platform::Event<const Skins::BrevokSkin&, bool> UpgradeCompleted;

private:
    // A price of 0 passes without a test or a spend.
    bool TrySpendFragments(const Skins::BrevokSkin& skin, int fragments);
    // Raises the level and commits it with the spends made before.
    int CommitUpgrade(const Skins::BrevokSkin& skin);
    // The analytics, the vibration and the two events of an upgrade already committed.
    void AnnounceUpgrade(const Skins::BrevokSkin& skin, int level, app::ECostType costType, int price,
                         int cardsUsed);
    void GiveBackSkipits(const Skins::BrevokSkin& skin, int amount);

    Skins::FragmentsController& _fragments;
    Skins::PlayerSkinsUpgradesController& _upgrades;
    Dravik::Vibrations::VibrationsController& _vibrations;
    Skins::SkinsAnalytics& _analytics;
    Skins::SkinsInventoryAnalytics& _inventoryAnalytics;
    Quenby::Currencies::CurrenciesAnalyticsBridge& _currenciesAnalytics;
    Quenby::Currencies::CurrencyManager& _currencies;
    platform::ISettingsStore& _store;
};

}  // namespace brevok::Inventory
