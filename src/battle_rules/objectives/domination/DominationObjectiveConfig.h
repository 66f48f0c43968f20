// The domination objective's settings. Content: assets/configs/combat_objectives/domination.json,
// {"dominationThreshold": 60, "holdTime": 15, "leaderTargetMultiplier": 2}; a field that is missing
// or not a finite number is logged as an error with the source and keeps its default, an unknown key
// is logged and skipped.
#pragma once

#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/di/Inject.h"

namespace brevok::Gameplays::CombatObjectives {

class DominationObjectiveConfig final {
public:
    using Inject = platform::di::Inject<>;

    // The settings of record; source names it in the log.
    [[nodiscard]] static DominationObjectiveConfig Load(const nlohmann::json& record,
                                                        std::string_view source);

    // Percent of the stage's buildings an owner must hold to be the dominator.
    [[nodiscard]] float DominationThreshold() const { return _dominationThreshold; }
    // Seconds of battle time the dominator must stay dominator.
    [[nodiscard]] float HoldTime() const { return _holdTime; }
    // The bots' interest weight of the dominator's buildings, for every other owner.
    [[nodiscard]] float LeaderTargetMultiplier() const { return _leaderTargetMultiplier; }

private:
    float _dominationThreshold = 60.0f;
    float _holdTime = 15.0f;
    float _leaderTargetMultiplier = 2.0f;
};

}  // namespace brevok::Gameplays::CombatObjectives
