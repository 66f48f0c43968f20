/*
 * Turns a finished upgrade into analytics reports. The player's values and levels are read from
 * the upgrades controller at the moment of the call, so the level must already be raised when
 * TrackUpgrade runs. Item progression goes out through that controller, the upgrade event through
 * the analytics service and the spend through the currencies bridge. The last two may be null, and
 * their reports are then skipped.
 */
#include "core_upgrades/core/analytics/CoreUpgradesAnalytics.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

#include "app/types/UpgradeTypeExtensions.h"
#include "core_upgrades/core/analytics/CoreUpgradeAnalyticsEventData.h"
#include "core_upgrades/core/config/CoreUpgradesConfig.h"
#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/core/EAnalytic.h"
#include "skins/upgrades/UpgradesController.h"

namespace brevok::CoreUpgrades::Analytics {

namespace {

std::string Lower(std::string text) {
    // std::tolower is undefined for negative char values, so each byte passes through unsigned
    // char first.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

}  // namespace

void CoreUpgradesAnalytics::TrackUpgrade(app::EUpgradeType type, app::ECostType costType, int cost) {
    _upgradesController.TrackUpgradeEvent(type, Lower(app::CostTypeExtensions::MemberName(costType)), cost,
                                          Placement);
    TrackCoreUpgradeEvent(type, costType);
}

void CoreUpgradesAnalytics::TrackCoreUpgradeEvent(app::EUpgradeType type, app::ECostType costType) {
    if (_analytic == nullptr) {
        return;
    }
    using app::EUpgradeType;
    // The casts drop any fraction of the start and limit values, so 12.7 is reported as 12.
    const Events::CoreUpgradeAnalyticsEventData data(
        Lower(CoreUpgradesConfig::UpgradeTypeName(type)),
        Lower(app::CostTypeExtensions::MemberName(costType)),
        static_cast<int>(_upgradesController.GetPlayerUpgradeValue(EUpgradeType::Start)),
        _upgradesController.GetPlayerUpgradeValue(EUpgradeType::Spawn),
        static_cast<int>(_upgradesController.GetPlayerUpgradeValue(EUpgradeType::Limit)),
        GetTotalUpgradesCount(app::UpgradeTypeExtensions::UPGRADABLE_UPGRADES));
    _analytic->TrackEvent(
        EventName, Dravik::Analytics::EAnalytic::REGIONAL_ANALYTICS | Dravik::Analytics::EAnalytic::CLOUD,
        &data, true);
}

void CoreUpgradesAnalytics::TrackCurrencySpend(app::EUpgradeType type, Quenby::Currencies::Currency& currency,
                                               int cost) {
    if (_currenciesAnalytics == nullptr) {
        return;
    }
    _currenciesAnalytics->TrackCurrencySpend(currency, cost, ResourceType,
                                             Lower(CoreUpgradesConfig::UpgradeTypeName(type)), Placement);
}

int CoreUpgradesAnalytics::GetTotalUpgradesCount(std::span<const app::EUpgradeType> types) const {
    int sum = 0;
    for (app::EUpgradeType type : types) {
        sum += _upgradesController.GetPlayerUpgradeLevel(type);
    }
    // Taking one off per type makes level 1 count as no upgrade: levels 3, 1 and 2 give 6 - 3 = 3,
    // and an empty span gives 0. The size is cast before the subtraction to keep the arithmetic
    // signed.
    return sum - static_cast<int>(types.size());
}

}  // namespace brevok::CoreUpgrades::Analytics
