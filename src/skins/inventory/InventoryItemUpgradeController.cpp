/*
 * Turns a snapshot's upgrade prices into spends, a raised level and the reports that follow. Two
 * paths lead in: one pays fragments and currency, the other pays fragments alone after a reward
 * covered the currency part. Both go through TrySpendFragments, then CommitUpgrade, then
 * AnnounceUpgrade, and that order matters because the save in the middle covers what was spent
 * before it. The snapshot supplies the prices, but the balances are tested live before anything is
 * spent.
 */
#include "skins/inventory/InventoryItemUpgradeController.h"

#include <string>

#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/store/ISettingsStore.h"
#include "services/vibrations/VibrationsController.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"
#include "skins/skin_system/SkinsAnalytics.h"

namespace brevok::Inventory {
namespace {

using app::ECostType;

// The cost type named by a currency id ("Soft" is SOFT, "Supply" SUPPLY), ignoring case; NONE when
// the id names none.
ECostType CostTypeOf(const Quenby::Currencies::Currency* currency) {
    if (currency == nullptr) {
        return ECostType::NONE;
    }
    // A cost type missing from this list is never matched, so a currency named after it would be
    // reported as NONE; a new ECostType member that names a currency has to be added here.
    constexpr ECostType All[] = {ECostType::NONE,   ECostType::SOFT,   ECostType::REAL,
                                 ECostType::ADS,    ECostType::FREE,   ECostType::HARD,
                                 ECostType::SKIPIT, ECostType::SUPPLY, ECostType::WHEEL_TICKET};
    for (ECostType type : All) {
        if (platform::EqualsIgnoringCase(app::CostTypeExtensions::MemberName(type), currency->Id())) {
            return type;
        }
    }
    return ECostType::NONE;
}

}  // namespace

InventoryItemUpgradeController::InventoryItemUpgradeController(
    Skins::FragmentsController& fragments, Skins::PlayerSkinsUpgradesController& upgrades,
    Dravik::Vibrations::VibrationsController& vibrations, Skins::SkinsAnalytics& analytics,
    Skins::SkinsInventoryAnalytics& inventoryAnalytics,
    Quenby::Currencies::CurrenciesAnalyticsBridge& currenciesAnalytics,
    Quenby::Currencies::CurrencyManager& currencies, platform::ISettingsStore& store)
    : _fragments(fragments),
      _upgrades(upgrades),
      _vibrations(vibrations),
      _analytics(analytics),
      _inventoryAnalytics(inventoryAnalytics),
      _currenciesAnalytics(currenciesAnalytics),
      _currencies(currencies),
      _store(store) {}

Quenby::Currencies::Currency* InventoryItemUpgradeController::UpgradeCurrency() {
    return _upgrades.UpgradeCurrency();
}

void InventoryItemUpgradeController::PlayVibration(Dravik::Vibrations::EVibrationId id) {
    if (id != Dravik::Vibrations::EVibrationId::NONE) {
        _vibrations.Vibrate(id);
    }
}

bool InventoryItemUpgradeController::TryUpgradeItemWithSpend(const SkinData& data) {
    // These flags are as old as the snapshot. A true result means they passed, not that the level
    // rose, since UpgradeByCurrency tests the live balances again and can still stop.
    if (!data.IsUpgradeByFragmentsAvailable || !data.IsUpgradeBySoftAvailable) {
        return false;
    }
    UpgradeByCurrency(data);
    return true;
}

void InventoryItemUpgradeController::UpgradeByCurrency(const SkinData& data) {
    if (data.Skin == nullptr) {
        return;
    }
    const Skins::BrevokSkin& skin = *data.Skin;
    const int fragments = data.UpgradePriceData.Fragments;
    const int price = data.UpgradePriceData.CurrencyPrice;
    Quenby::Currencies::Currency* currency = UpgradeCurrency();
    // Both balances are tested before either is touched, so a shortage of one never costs the
    // other. With prices of 20 fragments and 500 currency against balances of 20 and 300,
    // fragmentsHeld is true and currencyHeld false, and the 20 fragments stay.
    const bool fragmentsHeld = fragments == 0 || _fragments.IsEnough(skin.Id(), fragments);
    const bool currencyHeld = price == 0 || (currency != nullptr && currency->IsEnough(price));
    // The spend stands last in the condition because it is the first step that changes anything:
    // it runs only when both tests passed, and if it fails the currency is still untouched.
    if (!fragmentsHeld || !currencyHeld || !TrySpendFragments(skin, fragments)) {
        return;
    }
    // A price other than 0 got past currencyHeld only with a currency present, so the pointer is
    // not null here or in the tracking below.
    if (price != 0) {
        currency->Spend(price);
    }
    const int level = CommitUpgrade(skin);
    // Tracked after the commit, so the reported spend is one already saved with its level.
    if (price != 0) {
        _currenciesAnalytics.TrackCurrencySpend(*currency, price, Reason,
                                                Skins::SkinsAnalytics::ResourceId(skin), Placement);
    }
    // A price of 0 is still announced under the upgrade currency's cost type, or NONE without such
    // a currency.
    AnnounceUpgrade(skin, level, CostTypeOf(currency), price, fragments);
}

void InventoryItemUpgradeController::UpgradeItemWithSpendFragments(const SkinData& data,
                                                                   app::ECostType costType, int price) {
    if (data.Skin == nullptr) {
        return;
    }
    const Skins::BrevokSkin& skin = *data.Skin;
    const int fragments = data.UpgradePriceData.Fragments;
    // The snapshot's fragment flag is not consulted here; the live balance decides, as it may have
    // changed while the reward was being claimed.
    if (!TrySpendFragments(skin, fragments)) {
        if (costType == ECostType::SKIPIT) {
            GiveBackSkipits(skin, price);
        }
        // This false result comes without an UpgradeStarted before it, so listeners cannot count
        // on the two events arriving in pairs.
        UpgradeCompleted.Invoke(skin, false);
        return;
    }
    const int level = CommitUpgrade(skin);
    AnnounceUpgrade(skin, level, costType, price, fragments);
}

bool InventoryItemUpgradeController::TrySpendFragments(const Skins::BrevokSkin& skin, int fragments) {
    if (fragments == 0) {
        return true;
    }
    return _fragments.IsEnough(skin.Id(), fragments) &&
           _fragments.TrySpendFor(skin, fragments, Reason, Placement);
}

int InventoryItemUpgradeController::CommitUpgrade(const Skins::BrevokSkin& skin) {
    // Call this after the spends of the upgrade, never before: a spend made later would miss the
    // save below.
    const int level = _upgrades.Upgrade(skin);
    // The spends above only touched memory: this one save holds them and the level together.
    _store.Save();
    return level;
}

void InventoryItemUpgradeController::AnnounceUpgrade(const Skins::BrevokSkin& skin, int level,
                                                     app::ECostType costType, int price, int cardsUsed) {
    _analytics.TrackSkinUpgradeEvent(skin, level, app::CostTypeExtensions::MemberName(costType), price,
                                     Placement);
    _inventoryAnalytics.TrackArmoryUpgrade(skin, level, cardsUsed);
    PlayVibration(Dravik::Vibrations::EVibrationId::SELECTION);
    // Both events follow each other directly with the level already raised, so UpgradeStarted does
    // not mark an upgrade that could still fail.
    UpgradeStarted.Invoke(skin, costType);
    UpgradeCompleted.Invoke(skin, true);
}

void InventoryItemUpgradeController::GiveBackSkipits(const Skins::BrevokSkin& skin, int amount) {
    Quenby::Currencies::Currency* skipits = _currencies.GetCurrency(SkipitCurrencyId);
    if (amount <= 0 || skipits == nullptr || !skipits->Earn(amount)) {
        return;
    }
    // The failed path never reaches CommitUpgrade, so the returned amount needs its own save.
    _store.Save();
    platform::Log::Info(
        "InventoryItemUpgradeController", "UpgradeItemWithSpendFragments",
        "the fragments for " + skin.Id() + " fell short; " + std::to_string(amount) + " Skipit given back");
}

}  // namespace brevok::Inventory
