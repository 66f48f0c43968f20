// What a battle rule tells the bots about one building: a weight that multiplies its interest (1 is
// indifferent, above 1 attracts, 0 excludes it as a target). Asked on the main thread while a
// snapshot is taken, once per building per snapshot.
#pragma once

#include "app/types/PlayerType.h"

namespace brevok::Gameplays {
class Building;
}

namespace brevok::Bots {

class IBotCommandInterestModifier {
public:
    virtual ~IBotCommandInterestModifier() = default;
    // True when the modifier has a view on this building for this bot, with weight set.
    virtual bool TryCalculateBuildingWeight(app::PlayerType botOwner, const Gameplays::Building& building,
                                            float& weight) = 0;
    // Called once before a snapshot's building weights are asked, so a modifier can gather what
    // every building's weight shares once instead of once per building. Nothing by default.
    virtual void OnSnapshotWeightsStarted() {}
};

// The base the rules' modifiers derive from.
class BaseBotCommandInterestModifier : public IBotCommandInterestModifier {
protected:
    // A weight is a multiplier.
    [[nodiscard]] static float WeightFromMultiplier(float multiplier) { return multiplier; }
};

}  // namespace brevok::Bots
