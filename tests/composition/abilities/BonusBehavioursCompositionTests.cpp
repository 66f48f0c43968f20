// The pre-battle bonuses as the composed game binds them: on a shipped campaign level the extra
// base's planes take the nearest neutral other than the tutorial building, and the battle's
// analytics see the kinds that took effect.
#include <gtest/gtest.h>

#include <vector>

#include "abilities/bonuses/BonusAmountService.h"
#include "abilities/bonuses/PreBattleBonusesActivator.h"
#include "app/types/PlayerType.h"
#include "battle/analytics/IStartBonusesAnalytics.h"
#include "battle/buildings/Building.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/Stage.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/signals/UISignals.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "composition/support/ComposedCampaign.h"

namespace project {
namespace {

using app::PlayerType;
using namespace brevok;

TEST(BonusBehavioursCompositionTest, AnExtraBaseOnAShippedLevelTakesANeutralBesideTheTutorialBuilding) {
    composition_testing::ComposedCampaign game(10);
    ASSERT_TRUE(composition_testing::ComposedCampaign::IsLoaded());
    platform::di::Container& container = game.Container();
    Gameplays::Stage& stage =
        *container.Resolve<Gameplays::ILevelController>().CurrentLevel()->CurrentStage();
    const Gameplays::Building* tutorial = stage.GetNearestTutorialBuilding();
    std::vector<Gameplays::Building*> neutrals;
    // The neutrals are gathered before the bonus is activated, because ownership changes later and
    // a captured building would no longer be found by its owner.
    for (Gameplays::Building* building : stage.Buildings()) {
        if (building->Owner() == PlayerType::Neutral && building != tutorial) {
            neutrals.push_back(building);
        }
    }
    ASSERT_FALSE(neutrals.empty());
    auto& activator = container.Resolve<Bonuses::PreBattleBonusesActivator>();
    const Bonuses::EBonusType picked[] = {Bonuses::EBonusType::EXTRA_BASE};

    // The bonus is activated before the countdown and start signals are raised, so it is already
    // chosen when the battle begins.
    activator.ActivateBonuses(picked);
    auto& ui = container.Resolve<Gameplays::EventUIDispatcher>();
    ui.RaiseStreamSignal(Gameplays::Signals::UI::CountdownFinished);
    ui.RaiseStreamSignal(Gameplays::Signals::UI::Started);
    ASSERT_TRUE(container.Resolve<Gameplays::GameplayStateController>().IsGameStarted());
    auto& clock = container.Resolve<Gameplays::BattleClock>();
    int taken = 0;
    // The loop ends at the first step that shows a capture, or at 10 seconds on the battle clock,
    // so a bonus that never lands fails the check on taken instead of hanging the test.
    while (taken == 0 && clock.Time() < 10.0) {
        game.Step();
        for (const Gameplays::Building* building : neutrals) {
            // The count covers all the neutrals after one step. Two buildings captured in that
            // same step would give 2 and fail the test.
            taken += building->Owner() == PlayerType::Player ? 1 : 0;
        }
    }

    EXPECT_EQ(container.Resolve<Bonuses::BonusAmountService>().GetAmount(Bonuses::EBonusType::EXTRA_BASE), 0);
    EXPECT_EQ(taken, 1) << "one neutral besides the tutorial building is captured";
    Gameplays::Analytics::RewardsMap spends;
    container.Resolve<Gameplays::Analytics::IStartBonusesAnalytics>().AddActivatedBonusesForAnalytics(spends);
    // The whole map is compared, so an entry for another bonus kind, or an amount other than 1,
    // fails as well.
    EXPECT_EQ(spends, (Gameplays::Analytics::RewardsMap{{"start_bonus_EXTRA_BASE", 1}}));
}

}  // namespace
}  // namespace project
