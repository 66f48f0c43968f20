// The composed game binds the objectives it has (skirmish first, then the others, each with its runtime
// and rule) and presents them as the shipped visual config says.
#include <gtest/gtest.h>

#include "battle/objectives/CombatObjectives.h"
#include "battle/objectives/CombatObjectivesService.h"
#include "battle/objectives/CombatObjectivesVisualConfig.h"
#include "composition/AppComposition.h"
#include "composition/support/HeadlessComposedApp.h"
#include "platform/assets/Assets.h"
#include "platform/runner/App.h"
#include "platform/runner/PlatformServices.h"

namespace project {
namespace {

using brevok::Gameplays::ECombatObjectiveType;

TEST(CombatObjectivesCompositionTest, TheGameHasSkirmishWithItsShippedPresentation) {
    testing_support::HeadlessComposedApp game;
    platform::di::Container& container = game.Start();

    EXPECT_EQ(container.Resolve<brevok::Gameplays::CombatObjectivesService>().CurrentObjectiveType(),
              ECombatObjectiveType::SKIRMISH);
    const auto rules = container.ResolveAll<brevok::Gameplays::ICombatObjectiveRule>();
    ASSERT_FALSE(rules.empty());
    EXPECT_EQ(rules[0]->Type(), ECombatObjectiveType::SKIRMISH);
    const auto& visual = container.Resolve<brevok::Gameplays::CombatObjectivesVisualConfig>();
    EXPECT_EQ(visual.GetVisualData(ECombatObjectiveType::SKIRMISH).Name, "Objectives/Skirmish/Name");
}

}  // namespace
}  // namespace project
