// One group of fighters on a lane in a bot snapshot, modelled as a straight flight from the source's
// position to the target's. A plain value.
#pragma once

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"
#include "bots/state/BuildingStateInfo.h"

namespace brevok::Bots {

struct GroupModel {
    // True for groups a simulated command made, false for groups copied from the battle.
    bool IsSimulation = false;
    app::PlayerType Owner = app::PlayerType::Neutral;
    // When the group's head left the source.
    float CreationTimestamp = 0.0f;
    int Source = 0;
    glm::vec2 SourcePoint{0.0f, 0.0f};
    int Target = 0;
    glm::vec2 TargetPoint{0.0f, 0.0f};
    BuildingStateInfo StateInfo;
    // Fighters per unit of a burst (1 for copied groups).
    float SpawnAmountFactor = 0.0f;
    // Fighters in flight.
    int Amount = 0;
    // Fighters still to leave the source in later bursts.
    int TargetAmount = 0;
    float LastBurstTimestamp = 0.0f;

    // (t - creation) x speed / lane length; not clamped.
    [[nodiscard]] float GetFlyProgress(float t) const;
    // The head's point at t; not clamped.
    [[nodiscard]] glm::vec2 GetFlyPoint(float t) const;
    [[nodiscard]] bool IsReachedEnd(float t) const { return GetFlyProgress(t) >= 1.0f; }
};

}  // namespace brevok::Bots
