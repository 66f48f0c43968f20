// The HUD's shipped templates against the registered components: a renamed node, a mistyped field
// or a missing component shows up here.
#include <gtest/gtest.h>

#include "abilities/leader/ui/AbilitiesHudFixture.h"
#include "support/LogCapture.h"

namespace brevok::Abilities::UI {
namespace {

class AbilitiesUiComponentsTest : public abilities_hud_testing::AbilitiesHudFixture {};

TEST_F(AbilitiesUiComponentsTest, EveryHudTemplateBuildsAndShowsWithoutAWarning) {
    testing_support::LogCapture log;
    MakeScreen();
    for (const char* key : {"ui/battle/ability_indicator", "ui/battle/ability_battle_cry"}) {
        EXPECT_NE(UiSystem().Instantiate(key, *Node("."), &_battle.Container()), nullptr) << key;
    }
    ShowScreen();
    Frame(2);

    EXPECT_TRUE(log.Warnings().empty()) << testing::PrintToString(log.Warnings());
}

}  // namespace
}  // namespace brevok::Abilities::UI
