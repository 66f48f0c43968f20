// The sabotage: an activation drops a wave of the owner's fighters by air onto the weakest buildings
// it does not hold (enemy and neutral), lowest population first and in level order among equals,
// through the battle's reinforcement service. Each owner's fighters per target (Stat1 times its Start
// upgrade value, truncated) and targets count (Stat2; 0 for every building not held) are fixed when
// the skill is applied. A drop task per owner outlives the drop by 6 s of battle time; a new
// activation replaces it, but a drop once sent is never taken back. No sound. Main thread only.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "abilities/leader/AbilityConfig.h"
#include "abilities/leader/BaseLeaderAbilityBehaviour.h"
#include "battle/reinforcements/ReinforcementData.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class Building;
class ILevelController;
class IUpgradeValuesController;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::Reinforcements {
class ReinforcementService;
}

namespace brevok::Abilities {

class LeaderSabotageBehaviour final : public BaseLeaderAbilityBehaviour<LeaderSabotageSkillConfig> {
public:
    // What the drop task keeps of the owner's skill.
    struct AbilityData {
        int SkinLevel = 0;
        // Fighters per target.
        int FightersAmount = 0;
        // 0: every building the owner does not hold.
        int TargetsCount = 0;
    };

    using Interfaces = platform::di::Interfaces<ILeaderAbilityBehaviour, Skills::ISkillBehaviour>;
    using Inject =
        platform::di::Inject<Gameplays::ILevelController&, Gameplays::Reinforcements::ReinforcementService&,
                             Gameplays::IUpgradeValuesController&>;
    LeaderSabotageBehaviour(Gameplays::ILevelController& levelController,
                            Gameplays::Reinforcements::ReinforcementService& reinforcementService,
                            Gameplays::IUpgradeValuesController& upgradesController);

    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderSabotage; }

    // The owner's record; none while the skill is not applied to it.
    [[nodiscard]] std::optional<AbilityData> FindAbilityData(app::PlayerType owner) const {
        return _fightersAmountDict[Skills::OwnerIndex(owner)];
    }
    // Fills targets with the drops for owner: the buildings it does not hold, lowest population
    // first (level order among equals), the first targetsCount of them (all for 0 or fewer).
    void CreateReinforcementData(app::PlayerType owner, int fightersAmount, int targetsCount,
                                 std::vector<Gameplays::Reinforcements::ReinforcementData>& targets) const;

protected:
    void InternalApply(app::PlayerType owner, int level) override;
    void InternalRemove(app::PlayerType owner) override;
    bool TryActivateInternal(app::PlayerType owner, platform::CancellationToken token) override;
    void DisposeSpecific() override;

private:
    platform::Task<void> FightersSpawningAsync(app::PlayerType owner,
                                               std::shared_ptr<platform::CancellationTokenSource> source);
    // Cancels and forgets the owner's drop task, if any.
    void StopSpawning(app::PlayerType owner);
    void CompleteSpawningIfCurrent(app::PlayerType owner, const platform::CancellationTokenSource* source);

    Gameplays::ILevelController& _levelController;
    Gameplays::Reinforcements::ReinforcementService& _reinforcementService;
    Gameplays::IUpgradeValuesController& _upgradesController;
    std::array<std::optional<AbilityData>, app::PlayerTypeExtensions::PLAYERS_COUNT> _fightersAmountDict{};
    std::array<std::shared_ptr<platform::CancellationTokenSource>, app::PlayerTypeExtensions::PLAYERS_COUNT>
        _spawningTasks{};
    // Reused for each drop; the reinforcement service sorts it in place and keeps its own copy.
    std::vector<Gameplays::Reinforcements::ReinforcementData> _targets;
    // Expires with the behaviour: a drop task that resumes after it touches nothing.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

}  // namespace brevok::Abilities
