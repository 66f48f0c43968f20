// The damage chain as the composed game builds it: the battle modifiers' links first, then the
// shield's, then the berserker's, and the modifiers acting on a campaign level's buildings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/leader/LeaderBerserkerBehaviour.h"
#include "app/types/PlayerType.h"
#include "battle/buildings/Building.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/occupation/BuildingOccupyService.h"
#include "battle/occupation/IBuildingDamageModifier.h"
#include "battle_rules/mechanics/shield/ShieldBuildingsService.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/modifiers/CarnageDamageModifier.h"
#include "battle_rules/modifiers/IronDefenceDamageModifier.h"
#include "composition/support/ComposedCampaign.h"

namespace project {
namespace {

using app::PlayerType;
using composition_testing::ComposedCampaign;
using namespace brevok;
namespace Modifiers = brevok::Gameplays::BattleModifiers;

// Turns a link into a readable name by its dynamic type, so a failed comparison prints words
// instead of pointers. A link of an unlisted type becomes "other" and still takes its place in the
// list, which makes an extra link visible.
std::string LinkName(Gameplays::IBuildingDamageModifier* link) {
    if (dynamic_cast<Modifiers::CarnageDamageModifier*>(link)) {
        return "carnage";
    }
    if (dynamic_cast<Modifiers::IronDefenceDamageModifier*>(link)) {
        return "iron defence";
    }
    if (dynamic_cast<Gameplays::BattleMechanics::ShieldBuildingsService*>(link)) {
        return "shield";
    }
    if (dynamic_cast<Abilities::LeaderBerserkerBehaviour*>(link)) {
        return "berserker";
    }
    return "other";
}

// The whole list of names is compared, so both the order and the number of links are fixed; a new
// link has to be added to the expected list at its place.
TEST(DamageChainCompositionTest, CarnageAndIronDefenceComeFirstAheadOfTheShieldAndTheBerserker) {
    ComposedCampaign game(4);
    ASSERT_TRUE(ComposedCampaign::IsLoaded());
    platform::di::Container& container = game.Container();

    // The list the occupation service was built with: every link in binding order.
    std::vector<std::string> chain;
    for (Gameplays::IBuildingDamageModifier* link :
         container.ResolveAll<Gameplays::IBuildingDamageModifier>()) {
        chain.push_back(LinkName(link));
    }

    EXPECT_EQ(chain, (std::vector<std::string>{"carnage", "iron defence", "shield", "berserker"}));
}

// The same blow of 0.5 is dealt to one building under each modifier in turn, and the returned
// amount shows what the composed chain made of it.
TEST(DamageChainCompositionTest, TheComposedChainDoublesUnderCarnageAndHalvesUnderIronDefence) {
    ComposedCampaign game(4);
    ASSERT_TRUE(ComposedCampaign::IsLoaded());
    platform::di::Container& container = game.Container();
    auto& modifiers = container.Resolve<Modifiers::BattleModifierService>();
    auto& occupy = container.Resolve<Gameplays::BuildingOccupyService>();
    Gameplays::LevelInfo* level = container.Resolve<Gameplays::LevelController>().CurrentLevel();
    ASSERT_NE(level, nullptr);
    Gameplays::Building* bot = nullptr;
    // There is no break, so the last matching building is kept. A population of at least 2 is
    // enough for all three blows, which together remove 0.5 + 1.0 + 0.25 = 1.75.
    for (Gameplays::Building* building : level->CurrentBuildings()) {
        if (building->Owner() != PlayerType::Neutral && building->Owner() != PlayerType::Player &&
            building->CurrentPopulation() >= 2) {
            bot = building;
        }
    }
    ASSERT_NE(bot, nullptr);
    struct Case {
        Modifiers::EBattleModifierType Kind;
        float Removed;
    };
    // The case without a modifier comes first and shows that the other links leave this blow
    // unchanged. Carnage then gives 0.5 * 2 = 1.0 and iron defence 0.5 / 2 = 0.25.
    for (const Case c : {Case{Modifiers::EBattleModifierType::NONE, 0.5f},
                         Case{Modifiers::EBattleModifierType::CARNAGE, 1.0f},
                         Case{Modifiers::EBattleModifierType::IRON_DEFENCE, 0.25f}}) {
        // Each override replaces the one before, so the cases do not stack: carnage and iron
        // defence together would cancel out to 0.5 and not give 0.25.
        modifiers.SetOverrideModifier(c.Kind);

        // This call deals damage without changing the owner, so the building still belongs to the
        // bot when the next case hits it.
        EXPECT_FLOAT_EQ(occupy.ApplyDamageWithoutCapture(*bot, PlayerType::Player, 0.5f), c.Removed)
            << Modifiers::BattleModifierTypeExtensions::Name(c.Kind);
    }
    modifiers.SetOverrideModifier(Modifiers::EBattleModifierType::NONE);
}

}  // namespace
}  // namespace project
