/*
 * Weighs capital buildings for the bots in two stages. OnSnapshotWeightsStarted has to run first:
 * it scans the active groups once and sets a flag for each threatened capital's owner.
 * TryCalculateBuildingWeight only reads those flags, so a group sent later counts from the next
 * snapshot. A false result leaves the weight at 0.
 */
#include "battle_rules/objectives/capital/CapitalBotInterestModifier.h"

#include "battle/groups/FighterGroup.h"
#include "battle/groups/FighterGroupsSystem.h"
#include "battle_rules/objectives/capital/CapitalObjectiveConfig.h"

namespace brevok::Gameplays::CombatObjectives {

CapitalBotInterestModifier::CapitalBotInterestModifier(const CapitalObjectiveRuntime& runtime,
                                                       FighterGroupsSystem& fighterGroupsSystem,
                                                       const CapitalObjectiveConfig& config)
    : _runtime(runtime), _fighterGroupsSystem(fighterGroupsSystem), _config(config) {
    _groups.reserve(FighterGroupsSystem::MAX_FIGHTERS_GROUPS_COUNT);
}

void CapitalBotInterestModifier::OnSnapshotWeightsStarted() {
    // Cleared before the activity check, so old flags do not outlive the objective.
    _isCapitalUnderAttack.fill(false);
    if (!_runtime.IsActive()) {
        return;
    }
    _groups.clear();
    _fighterGroupsSystem.GetActiveGroups(_groups);
    for (const FighterGroup* group : _groups) {
        if (group->Amount() < 1 || group->Target() == nullptr) {
            continue;
        }
        const app::PlayerType capitalOwner = _runtime.GetCapitalOwner(*group->Target());
        // A group heading for its own side's capital is no attack, and a Neutral owner gets no
        // flag.
        if (capitalOwner != app::PlayerType::Neutral && capitalOwner != group->Owner()) {
            _isCapitalUnderAttack[static_cast<std::size_t>(capitalOwner)] = true;
        }
    }
    // Drops the group pointers once the scan is over; clear keeps the reserved capacity.
    _groups.clear();
}

bool CapitalBotInterestModifier::TryCalculateBuildingWeight(app::PlayerType botOwner,
                                                            const Building& building, float& weight) {
    weight = 0.0f;
    if (!_runtime.IsActive() || _runtime.IsEliminated(botOwner)) {
        return false;
    }
    float factor = 1.0f;
    const bool isOwnCapital = _runtime.IsCapital(botOwner, &building);
    if (isOwnCapital) {
        factor = _config.OwnCapitalDefenseMultiplier();
        // The factors multiply: a defence multiplier of 1.5 and an under-attack multiplier of 2
        // give 3, which WeightFromMultiplier then converts.
        if (IsCapitalUnderAttack(botOwner)) {
            factor *= _config.OwnCapitalUnderAttackDefenseMultiplier();
        }
    }
    if (_runtime.IsEnemyCapital(botOwner, building)) {
        factor *= _config.EnemyCapitalTargetMultiplier();
    } else if (!isOwnCapital) {
        return false;
    }
    weight = WeightFromMultiplier(factor);
    return true;
}

bool CapitalBotInterestModifier::IsCapitalUnderAttack(app::PlayerType owner) const {
    const auto index = static_cast<std::size_t>(owner);
    // An owner outside the array reads as not under attack.
    return index < _isCapitalUnderAttack.size() && _isCapitalUnderAttack[index];
}

}  // namespace brevok::Gameplays::CombatObjectives
