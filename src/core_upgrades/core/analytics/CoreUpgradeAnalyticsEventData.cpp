/*
 * Writes the upgrade record into the analytics parameters under fixed keys: the start value goes
 * out as "garrison", the spawn value as "production" and the limit as "capacity", and only the
 * spawn value stays a float.
 */
#include "core_upgrades/core/analytics/CoreUpgradeAnalyticsEventData.h"

#include "services/analytics/core/AnalyticsParameters.h"

namespace brevok::CoreUpgrades::Analytics::Events {

void CoreUpgradeAnalyticsEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    data.Set("skill_name", _skillName);
    data.Set("upgrade_currency", _upgradeCurrency);
    data.Set("garrison", static_cast<std::int32_t>(_start));
    data.Set("production", _spawn);
    data.Set("capacity", static_cast<std::int32_t>(_limit));
    data.Set("upgrades_cnt", static_cast<std::int32_t>(_upgradesCount));
}

}  // namespace brevok::CoreUpgrades::Analytics::Events
