// The shield: an activation refills the ability shield of the owner's buildings through the shield
// mechanic, the unshielded ones first and among them the lower population first (level order among
// full ties); a targets count of 0 refills every building of the owner. Each owner's shield amount
// (Stat1 times its Start upgrade value, truncated) and targets count (Stat2) are fixed when the skill
// is applied. Without a shield mechanic in the battle an activation still succeeds and plays its
// sound, and changes nothing. Keeps no running state. Main thread only.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "abilities/leader/AbilityConfig.h"
#include "abilities/leader/BaseLeaderAbilityBehaviour.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class Building;
class ILevelController;
class IShieldBuildingsService;
class IUpgradeValuesController;
}  // namespace brevok::Gameplays

namespace brevok::Abilities {

class AbilitiesSoundsPlayer;

class LeaderShieldBehaviour final : public BaseLeaderAbilityBehaviour<LeaderShieldSkillConfig> {
public:
    // What an activation uses of the owner's skill.
    struct AbilityData {
        int SkinLevel = 0;
        int ShieldAmount = 0;
        // 0: every building of the owner.
        int TargetsCount = 0;
    };

    using Interfaces = platform::di::Interfaces<ILeaderAbilityBehaviour, Skills::ISkillBehaviour>;
    using Inject = platform::di::Inject<Gameplays::ILevelController&, Gameplays::IShieldBuildingsService*,
                                        Gameplays::IUpgradeValuesController&, AbilitiesSoundsPlayer&>;
    // shields is null when the battle has no shield mechanic.
    LeaderShieldBehaviour(Gameplays::ILevelController& levelController,
                          Gameplays::IShieldBuildingsService* shields,
                          Gameplays::IUpgradeValuesController& upgradesController,
                          AbilitiesSoundsPlayer& sounds);

    [[nodiscard]] app::ESkillType SkillType() const override { return app::ESkillType::LeaderShield; }

    // The owner's record; none while the skill is not applied to it.
    [[nodiscard]] std::optional<AbilityData> FindAbilityData(app::PlayerType owner) const {
        return _abilityDataByOwner[Skills::OwnerIndex(owner)];
    }

protected:
    void InternalApply(app::PlayerType owner, int level) override;
    void InternalRemove(app::PlayerType owner) override;
    bool TryActivateInternal(app::PlayerType owner, platform::CancellationToken token) override;

private:
    void RefillShieldTargets(app::PlayerType owner, int amount, int targetsCount);

    Gameplays::ILevelController& _levelController;
    Gameplays::IShieldBuildingsService* _shieldBuildingsService = nullptr;
    Gameplays::IUpgradeValuesController& _upgradesController;
    AbilitiesSoundsPlayer& _abilitiesSoundsPlayer;
    std::array<std::optional<AbilityData>, app::PlayerTypeExtensions::PLAYERS_COUNT> _abilityDataByOwner{};
    // Reused by each activation.
    std::vector<Gameplays::Building*> _targets;
};

}  // namespace brevok::Abilities
