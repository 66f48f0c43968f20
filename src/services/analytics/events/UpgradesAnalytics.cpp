/*
 * Builds two records from one player upgrade and sends them one after the other. The overloads
 * that take enums only turn their values into text and forward to the string overload, so the
 * records are built and sent in one place. Both records share the same lower-case id, which lets
 * the two events be matched.
 */
#include "services/analytics/events/UpgradesAnalytics.h"

#include <string>

#include "services/analytics/events/ItemProgressionAnalyticsEventData.h"
#include "services/analytics/events/ItemReceiveAnalyticsEventData.h"

namespace Dravik::Analytics {
namespace {

// Gives the member's name in its original case; the lower-casing is left to the string overload.
// The switch has no default, so a compiler that checks enum switches can point out a new member
// without a case.
std::string MemberName(app::EUpgradeType type) {
    switch (type) {
        case app::EUpgradeType::None:
            return "None";
        case app::EUpgradeType::Limit:
            return "Limit";
        case app::EUpgradeType::Start:
            return "Start";
        case app::EUpgradeType::Spawn:
            return "Spawn";
        case app::EUpgradeType::Speed:
            return "Speed";
        case app::EUpgradeType::DuplicateOnSpawn:
            return "DuplicateOnSpawn";
    }
    // Reached by a value that has no case above: if no member had the value 42, it would give
    // "42".
    return std::to_string(static_cast<int>(type));
}

}  // namespace

void UpgradesAnalytics::TrackPlayerUpgradeEvent(std::string_view upgradeType, int level,
                                                std::string_view costType, int cost,
                                                std::string_view placement) {
    // Only the upgrade type is lower-cased here, so "DuplicateOnSpawn" becomes "duplicateonspawn";
    // the cost type and placement go out as the caller gave them.
    const std::string id = ToLowerInvariant(upgradeType);
    ItemProgressionAnalyticsEventData progression{id,   "player_upgrade",      level, std::string(costType),
                                                  cost, std::string(placement)};
    _analytic.TrackEvent("item_progression", AnalyticMask(44), &progression, true);
    ItemReceiveAnalyticsEventData receive{id,   "player_upgrade",      std::string(placement),
                                          cost, std::string(costType), 1};
    _analytic.TrackEvent("item_receive", AnalyticMask(44), &receive, true);
}

void UpgradesAnalytics::TrackPlayerUpgradeEvent(app::EUpgradeType upgradeType, int level,
                                                std::string_view costType, int cost,
                                                std::string_view placement) {
    // MemberName returns a std::string, which converts to string_view but not to an enum, so this
    // picks the string overload and does not call itself. The temporary string lives until the
    // call returns.
    TrackPlayerUpgradeEvent(MemberName(upgradeType), level, costType, cost, placement);
}

void UpgradesAnalytics::TrackPlayerUpgradeEvent(app::EUpgradeType upgradeType, int level,
                                                app::ECostType costType, int cost,
                                                std::string_view placement) {
    TrackPlayerUpgradeEvent(MemberName(upgradeType), level, app::CostTypeExtensions::MemberName(costType),
                            cost, placement);
}

}  // namespace Dravik::Analytics
