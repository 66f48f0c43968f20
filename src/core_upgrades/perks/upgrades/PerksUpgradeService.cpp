/*
 * Raises perk levels for currency, for a rewarded ad or for free. Clicks from the hub are routed
 * by cost type to the soft or ad path, while free steps come by direct call. Each path first asks
 * CanRaise, then raises the level, commits the store and reports to analytics; the two paid ones
 * end in Announce. Initialize must run first, as it finds the currency and subscribes to the
 * clicks.
 */
#include "core_upgrades/perks/upgrades/PerksUpgradeService.h"

#include <string>
#include <string_view>

#include "core_upgrades/perks/model/IPerksAds.h"
#include "core_upgrades/perks/upgrades/PerksUpgradeButtonClickHandler.h"
#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "services/audio/AudioWrapper.h"
#include "skins/upgrades/UpgradesController.h"

namespace brevok::CoreUpgrades::Perks {

using app::ECostType;
using app::EUpgradeType;

namespace {

// The type's name in lower case, as placements and analytics ids carry it.
std::string_view LowerCaseName(EUpgradeType type) {
    // These strings end up in ad placements and analytics ids, so changing one changes the id that
    // is reported. The switch has no default, which lets a compiler warn when a new enumerator is
    // left out; a value without a case gives "none".
    switch (type) {
        case EUpgradeType::Start:
            return "start";
        case EUpgradeType::Spawn:
            return "spawn";
        case EUpgradeType::Limit:
            return "limit";
        case EUpgradeType::Speed:
            return "speed";
        case EUpgradeType::DuplicateOnSpawn:
            return "duplicateonspawn";
        case EUpgradeType::None:
            break;
    }
    return "none";
}

}  // namespace

PerksUpgradeService::PerksUpgradeService(Quenby::Currencies::CurrencyManager& currencies,
                                         Skins::Upgrades::UpgradesController& upgrades, IPerksAds& ads,
                                         PerksUpgradeButtonClickHandler& clicks,
                                         Quenby::Currencies::CurrenciesAnalyticsBridge& currenciesAnalytics,
                                         platform::ISettingsStore& store)
    : _currencyManager(currencies),
      _upgradesController(upgrades),
      _ads(ads),
      _clicks(clicks),
      _currenciesAnalytics(currenciesAnalytics),
      _store(store) {}

// Covers destruction without a Dispose call. Ad callbacks hold their own share of the flag, so
// they can still read it once this object is gone.
PerksUpgradeService::~PerksUpgradeService() {
    *_alive = false;
}

void PerksUpgradeService::Initialize() {
    _softCurrency = _currencyManager.GetCurrency(CURRENCY_KEY);
    _clickSubscription = _clicks.UpgradeButtonClicked.Subscribe(
        [this](EUpgradeType type, ECostType costType) { OnUpgradeButtonClicked(type, costType); });
}

void PerksUpgradeService::Dispose() {
    _clicks.UpgradeButtonClicked.Unsubscribe(_clickSubscription);
    _clickSubscription = 0;
    *_alive = false;
}

void PerksUpgradeService::OnUpgradeButtonClicked(EUpgradeType type, ECostType costType) {
    switch (costType) {
        case ECostType::ADS:
            UpgradeByAds(type);
            break;
        case ECostType::SOFT:
            UpgradeBySoft(type);
            break;
        // Other cost types, FREE among them, are ignored, so a click cannot obtain a free step.
        default:
            break;
    }
}

bool PerksUpgradeService::CanRaise(EUpgradeType type, std::string_view method) const {
    if (_upgradesController.IsPlayerOwnLevel(type)) {
        return true;
    }
    platform::Log::Warning("PerksUpgradeService", method,
                           std::string(LowerCaseName(type)) + " follows the campaign; nothing bought");
    return false;
}

void PerksUpgradeService::UpgradeBySoft(EUpgradeType type) {
    if (!CanRaise(type, "UpgradeBySoft")) {
        return;
    }
    // The price is read once, before the level goes up, so the check, the spend and both reports
    // use the same number. Reading it again after Upgrade could give the price of the following
    // level.
    const int cost = _upgradesController.GetUpgradeCost(type);
    if (_softCurrency == nullptr || !_softCurrency->IsEnough(cost)) {
        return;
    }
    _upgradesController.Upgrade(type, 1);
    _softCurrency->Spend(cost);
    // The level and the spend only touched memory: this one commit holds both, so a kill leaves a
    // paid level or neither.
    _store.Save();
    _upgradesController.TrackUpgradeEvent(type, app::CostTypeExtensions::MemberName(ECostType::SOFT), cost,
                                          PLACEMENT);
    _currenciesAnalytics.TrackCurrencySpend(*_softCurrency, cost, RESOURCE_TYPE, LowerCaseName(type),
                                            PLACEMENT);
    Announce(type);
}

void PerksUpgradeService::UpgradeByAds(EUpgradeType type) {
    if (!CanRaise(type, "UpgradeByAds")) {
        return;
    }
    std::string placement = std::string(AD_PLACEMENT_PREFIX) + std::string(LowerCaseName(type));
    std::shared_ptr<bool> alive = _alive;
    // The result may arrive after this service is gone, so the callback tests the shared flag
    // before it uses this. The type is captured by value, which ties the reward to the perk that
    // was clicked.
    _ads.TryShowRewarded(placement, [this, alive, type](bool success) {
        if (success && *alive) {
            CompleteAdUpgrade(type);
        }
    });
}

void PerksUpgradeService::CompleteAdUpgrade(EUpgradeType type) {
    _upgradesController.Upgrade(type, 1);
    _store.Save();
    // An ad step is reported with a cost of 1, and no currency spend is tracked because none is
    // taken.
    _upgradesController.TrackUpgradeEvent(type, app::CostTypeExtensions::MemberName(ECostType::ADS), 1,
                                          PLACEMENT);
    Announce(type);
}

void PerksUpgradeService::UpgradeByFree(EUpgradeType type, int levelsToUpgrade) {
    if (!CanRaise(type, "UpgradeByFree")) {
        return;
    }
    // Levels go up one at a time but share a single commit and a single event: 3 levels mean three
    // Upgrade calls, one Save and one report. With 0 or less the commit is skipped, yet the event
    // is still sent.
    for (int step = 0; step < levelsToUpgrade; ++step) {
        _upgradesController.Upgrade(type, 1);
    }
    if (levelsToUpgrade > 0) {
        _store.Save();
    }
    _upgradesController.TrackUpgradeEvent(type, app::CostTypeExtensions::MemberName(ECostType::FREE), 0,
                                          PLACEMENT);
}

// Both callers commit before coming here, so PerkUpgraded listeners run when the new level is
// already set and Save has been called.
void PerksUpgradeService::Announce(EUpgradeType type) {
    Dravik::Audio::AudioWrapper::PlaySoundAndForget(UPGRADE_SOUND, 1.0f);
    PerkUpgraded.Invoke(type);
}

}  // namespace brevok::CoreUpgrades::Perks
