/*
 * Converts a list of target buildings into reinforcement entries and passes them to the
 * reinforcement service in one call for the player.
 */
#include "abilities/bonuses/behaviours/ExtraBaseReinforcement.h"

#include "battle/buildings/Building.h"
#include "battle/reinforcements/ReinforcementService.h"

namespace brevok::Bonuses {

void ExtraBaseReinforcement::PlayActivation(std::span<Gameplays::Building* const> targets,
                                            int targetPopulationAmount) {
    if (targets.empty()) {
        return;
    }
    std::vector<Gameplays::Reinforcements::ReinforcementData> data =
        CreateReinforcementData(targets, targetPopulationAmount);
    _reinforcementService.CreateAndSendFighters(app::PlayerType::Player, data, true);
}

std::vector<Gameplays::Reinforcements::ReinforcementData> ExtraBaseReinforcement::CreateReinforcementData(
    std::span<Gameplays::Building* const> targets, int targetPopulationAmount) {
    std::vector<Gameplays::Reinforcements::ReinforcementData> data;
    data.reserve(targets.size());
    for (Gameplays::Building* target : targets) {
        // Adding the defenders' current number offsets them: a target holding 15 with an amount of
        // 10 gets 25. The target pointer is read unchecked, so the span must hold no nulls.
        data.push_back({target, targetPopulationAmount + target->CurrentPopulation(), true});
    }
    return data;
}

}  // namespace brevok::Bonuses
