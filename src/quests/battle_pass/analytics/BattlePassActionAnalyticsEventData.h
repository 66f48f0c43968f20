// The record of "battle_pass_action": action, season number, level, season points, premium flag
// and source, in that order, texts unchanged.
#pragma once

#include <string>

#include "services/analytics/core/BaseAnalyticsEventData.h"

namespace brevok::BattlePass::Analytics::Events {

class BattlePassActionAnalyticsEventData final : public Dravik::Analytics::BaseAnalyticsEventData {
public:
    BattlePassActionAnalyticsEventData(std::string action, int seasonNumber, int level, int pointsTotal,
                                       bool isPremium, std::string source)
        : _action(std::move(action)),
          _seasonNumber(seasonNumber),
          _level(level),
          _pointsTotal(pointsTotal),
          _isPremium(isPremium),
          _source(std::move(source)) {}

    void GetData(Dravik::Analytics::AnalyticsParameters& data) const override;

private:
    std::string _action;
    int _seasonNumber = 0;
    int _level = 0;
    int _pointsTotal = 0;
    bool _isPremium = false;
    std::string _source;
};

}  // namespace brevok::BattlePass::Analytics::Events
