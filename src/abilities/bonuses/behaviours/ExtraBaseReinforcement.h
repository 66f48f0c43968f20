// Turns the extra base's target buildings into one invincible air drop of the player's: each target
// gets its own population plus the given amount, so it is captured and left with about that many.
// Main thread only.
#pragma once

#include <span>
#include <vector>

#include "battle/reinforcements/ReinforcementData.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class Building;
namespace Reinforcements {
class ReinforcementService;
}
}  // namespace brevok::Gameplays

namespace brevok::Bonuses {

class ExtraBaseReinforcement final {
public:
    using Inject = platform::di::Inject<Gameplays::Reinforcements::ReinforcementService&>;
    explicit ExtraBaseReinforcement(Gameplays::Reinforcements::ReinforcementService& reinforcementService)
        : _reinforcementService(reinforcementService) {}
    ExtraBaseReinforcement(const ExtraBaseReinforcement&) = delete;
    ExtraBaseReinforcement& operator=(const ExtraBaseReinforcement&) = delete;

    // Sends the player's planes to the targets (none: nothing happens).
    void PlayActivation(std::span<Gameplays::Building* const> targets, int targetPopulationAmount);

    // One invincible entry per target, in order, with the target's population read now plus
    // targetPopulationAmount.
    [[nodiscard]] static std::vector<Gameplays::Reinforcements::ReinforcementData> CreateReinforcementData(
        std::span<Gameplays::Building* const> targets, int targetPopulationAmount);

private:
    Gameplays::Reinforcements::ReinforcementService& _reinforcementService;
};

}  // namespace brevok::Bonuses
