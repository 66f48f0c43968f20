/*
 * Copies the values of one event record into the parameter set it is handed, under fixed string
 * keys; the record itself stays unchanged.
 */
#include "quests/battle_pass/analytics/BattlePassActionAnalyticsEventData.h"

#include "services/analytics/core/AnalyticsParameters.h"

namespace brevok::BattlePass::Analytics::Events {

void BattlePassActionAnalyticsEventData::GetData(Dravik::Analytics::AnalyticsParameters& data) const {
    data.Set("action", _action);
    // The casts give Set an exactly 32-bit integer, whatever width int has on the platform.
    data.Set("season_num", static_cast<std::int32_t>(_seasonNumber));
    data.Set("battle_pass_level", static_cast<std::int32_t>(_level));
    data.Set("points_total", static_cast<std::int32_t>(_pointsTotal));
    data.Set("is_premium", _isPremium);
    data.Set("source", _source);
}

}  // namespace brevok::BattlePass::Analytics::Events
