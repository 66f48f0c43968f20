/*
 * Builds a whole test battle and checks how the leader behaviours are wired into its container.
 * One test chains an extra damage modifier before the berserker's and reads the order of the two
 * from the amount of damage removed. The other resolves the behaviours through each interface and
 * compares addresses, so a second instance of the same behaviour would show up as a different
 * pointer.
 */
#include "abilities/leader/AbilitiesGameplayModuleInstaller.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "abilities/leader/ILeaderAbilityBehaviour.h"
#include "abilities/leader/LeaderBerserkerBehaviour.h"
#include "abilities/skills/SkillSystem.h"
#include "abilities/support/AbilitiesBattle.h"
#include "battle/occupation/BuildingOccupyService.h"
#include "battle/occupation/IBuildingDamageModifier.h"

namespace brevok::Abilities {
namespace {

using abilities_testing::Ability;
using app::ESkillType;
using app::PlayerType;

// A link bound by an earlier module: no hit does more than 5.
class CappedDamage final : public Gameplays::IBuildingDamageModifier {
public:
    float ModifyDamage(Gameplays::Building&, PlayerType, float damage) override {
        return std::min(damage, 5.0f);
    }
};

TEST(AbilitiesGameplayModuleInstallerTest, TheBerserkerMultipliesTheResultOfTheModulesBoundBeforeIt) {
    CappedDamage cap;
    // The cap is declared before the battle, so it is destroyed after the container that was given
    // it.
    abilities_testing::AbilitiesBattle battle(false, [&cap](platform::di::Container& container) {
        container.BindInstance<Gameplays::IBuildingDamageModifier>(cap);
    });
    battle.Skins.SetAbility(PlayerType::Player, Ability<LeaderBerserkerSkillConfig>(3.0f, 5.0f));
    battle.Battle.Play({{PlayerType::Player, 10}, {PlayerType::Second, 50}});
    battle.Request(PlayerType::Player, ESkillType::LeaderBerserker);

    const float removed = battle.Resolve<Gameplays::BuildingOccupyService>().ApplyDamageWithoutCapture(
        battle.At(1), PlayerType::Player, 4.0f);

    // The cap passes 4 unchanged and the berserker makes it 4 * 3 = 12. In the opposite order 12
    // would be cut to 5.
    EXPECT_FLOAT_EQ(removed, 12.0f);
}

TEST(AbilitiesGameplayModuleInstallerTest, EachBehaviourIsOneObjectUnderItsInterfacesOnly) {
    abilities_testing::AbilitiesBattle battle;
    platform::di::Container& container = battle.Battle.Context.Container();
    auto& skills = container.Resolve<Skills::SkillSystem>();

    const std::vector<ILeaderAbilityBehaviour*> behaviours = container.ResolveAll<ILeaderAbilityBehaviour>();

    std::vector<ESkillType> types;
    for (ILeaderAbilityBehaviour* behaviour : behaviours) {
        types.push_back(behaviour->SkillType());
        EXPECT_EQ(skills.FindBehaviour(behaviour->SkillType()),
                  static_cast<Skills::ISkillBehaviour*>(behaviour));
    }
    // Comparing whole vectors pins the order in which the behaviours resolve as well as the set of
    // kinds.
    EXPECT_EQ(types,
              (std::vector<ESkillType>{ESkillType::LeaderSabotage, ESkillType::LeaderSpeedup,
                                       ESkillType::LeaderInvincibility, ESkillType::LeaderProductionBoost,
                                       ESkillType::LeaderBerserker, ESkillType::LeaderFreeze,
                                       ESkillType::LeaderPoison, ESkillType::LeaderShield}));
    // The concrete class has no binding of its own; callers reach it through an interface.
    EXPECT_EQ(container.TryResolve<LeaderBerserkerBehaviour>(), nullptr);
    const std::vector<Gameplays::IBuildingDamageModifier*> links =
        container.ResolveAll<Gameplays::IBuildingDamageModifier>();
    ASSERT_EQ(links.size(), 1u);
    const auto berserker = std::find(types.begin(), types.end(), ESkillType::LeaderBerserker) - types.begin();
    // A cast across from one interface to the other yields the same address only when both belong
    // to one object.
    EXPECT_EQ(dynamic_cast<ILeaderAbilityBehaviour*>(links[0]),
              behaviours[static_cast<std::size_t>(berserker)]);
}

}  // namespace
}  // namespace brevok::Abilities
