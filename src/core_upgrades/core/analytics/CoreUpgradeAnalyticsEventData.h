// The record of the "core_upgrade" event: "skill_name", "upgrade_currency" (both lower case),
// "garrison", "production", "capacity" and "upgrades_cnt", in that order. A plain value.
#pragma once

#include <string>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace brevok::CoreUpgrades::Analytics::Events {

class CoreUpgradeAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData {
public:
    CoreUpgradeAnalyticsEventData(std::string skillName, std::string upgradeCurrency, int start, float spawn,
                                  int limit, int upgradesCount)
        : _skillName(std::move(skillName)),
          _upgradeCurrency(std::move(upgradeCurrency)),
          _start(start),
          _spawn(spawn),
          _limit(limit),
          _upgradesCount(upgradesCount) {}

    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;

private:
    std::string _skillName;
    std::string _upgradeCurrency;
    int _start = 0;
    float _spawn = 0.0f;
    int _limit = 0;
    int _upgradesCount = 0;
};

}  // namespace brevok::CoreUpgrades::Analytics::Events
