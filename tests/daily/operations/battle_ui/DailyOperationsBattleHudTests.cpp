// The mode's scene puts its HUD into the battle screen for as long as it is loaded.
#include "daily/operations/battle_ui/DailyOperationsBattleHud.h"

#include <gtest/gtest.h>

#include "daily/operations/battle_ui/DailyOperationsHudRig.h"
#include "support/LogCapture.h"

namespace brevok::App::DailyOperations::UI {
namespace {

TEST(DailyOperationsBattleHudTest, TheShippedHudTemplatesBuildWithoutAProblem) {
    daily_hud_testing::DailyOperationsHudRig rig;
    // No objective: the target line has no term to look up in the rig's made-up visual data.
    rig.Resolve<Gameplays::CombatObjectiveRuntimeContext>().SetObjectiveType(Gameplays::ECombatObjectiveType::NONE);
    // The capture is created after the rig, so the checks below are about the template builds and
    // the frames that follow, not about setting up the rig.
    testing_support::LogCapture log;

    for (const char* key : {"ui/battle/daily_operation_hud", "ui/battle/daily_operation_timer_row",
                            "ui/battle/domination_player_progress"}) {
        SCOPED_TRACE(key);
        rig.Make(key);
    }
    // Stepping two frames gives the new components' per-frame work a chance to log before the
    // checks.
    rig.Frames(2);

    EXPECT_TRUE(log.Warnings().empty()) << testing::PrintToString(log.Warnings());
    EXPECT_TRUE(log.Errors().empty()) << testing::PrintToString(log.Errors());
}

TEST(DailyOperationsBattleHudTest, TheHudLivesInTheBattleScreenFromInitializeToDispose) {
    daily_hud_testing::DailyOperationsHudRig rig;
    platform::GameObject& screen = rig.MakeFromText(
        R"({"name": "BattleScreen", "components": [{"type": "RectTransform"},
            {"type": "View", "fields": {"category": "BATTLE", "name": "HUD"}}]})");
    rig.Frames(1);
    DailyOperationsBattleHud hud(rig.Ui(), rig.Battle.Context.Container());

    hud.Initialize();
    platform::GameObject* made = hud.Hud();
    // The parent is compared while the HUD still exists. After Dispose the pointer in made must
    // not be followed, so only the result is kept.
    const bool underScreen = made != nullptr && made->GetTransform().Parent() == &screen.GetTransform();
    hud.Dispose();
    // The children are counted one frame after Dispose, which leaves room for a removal that waits
    // for the loop.
    rig.Frames(1);

    EXPECT_TRUE(underScreen);
    EXPECT_EQ(screen.ChildCount(), 0) << "the scene's end takes the HUD away";
    EXPECT_EQ(hud.Hud(), nullptr);
}

TEST(DailyOperationsBattleHudTest, WithoutABattleScreenTheBattleRunsWithoutTheHud) {
    daily_hud_testing::DailyOperationsHudRig rig;
    testing_support::LogCapture log;
    DailyOperationsBattleHud hud(rig.Ui(), rig.Battle.Context.Container());

    // This rig makes no battle screen. Initialize must report that as one logged error instead of
    // throwing, and Dispose must cope with having no HUD to remove.
    hud.Initialize();
    hud.Dispose();

    EXPECT_EQ(hud.Hud(), nullptr);
    // ASSERT ends the test on a wrong count, because the next line reads element 0.
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("no battle screen"), std::string::npos) << log.Errors()[0];
}

}  // namespace
}  // namespace brevok::App::DailyOperations::UI
