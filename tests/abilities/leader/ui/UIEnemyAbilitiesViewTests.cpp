// The bots' ability column: which bots get an indicator, how they look, their battle cries, and an
// indicator going with its bot while the others keep their states.
#include <gtest/gtest.h>

#include "abilities/leader/ui/AbilitiesHudFixture.h"
#include "abilities/leader/ui/UIAbilityBattleCryWidget.h"
#include "abilities/leader/ui/UIAbilityIndicatorWidget.h"
#include "abilities/leader/ui/UIAbilityPresenter.h"
#include "abilities/leader/ui/UIEnemyAbilitiesView.h"
#include "platform/ui/Image.h"

namespace brevok::Abilities::UI {
namespace {

using abilities_hud_testing::PlayerType;
using EState = UIAbilityPresenter::EState;

// Sets up the column with five bots in different situations, of which two, Second and Third, are
// expected to qualify for an indicator. The tests index Presenters() on that basis: Second at 0
// and Third at 1 until Second drops out.
class UIEnemyAbilitiesViewTest : public abilities_hud_testing::AbilitiesHudFixture {
protected:
    void SetUp() override {
        // Fourth's leader has no ability, Fifth's no card, Sixth has no building.
        TakeAbility(PlayerType::Fourth);
        GiveAbility(PlayerType::Fifth, 0.0f, false);
        Bots.Bots.push_back(PlayerType::Sixth);
        MakeScreen();
        StartBattle({{PlayerType::Player, 30},
                     {PlayerType::Second, 2},
                     {PlayerType::Third, 10},
                     {PlayerType::Fourth, 10},
                     {PlayerType::Fifth, 10}});
        ShowScreen();
        Frame();
    }

    // The part is dereferenced unchecked, so MakeScreen must have run first, as it has by the end
    // of SetUp.
    UIEnemyAbilitiesView& Column() { return *Part<UIEnemyAbilitiesView>("enemy_abilities"); }

    std::vector<PlayerType> Shown() {
        std::vector<PlayerType> owners;
        for (const auto& presenter : Column().Presenters()) {
            owners.push_back(presenter->Owner());
        }
        return owners;
    }
};

TEST_F(UIEnemyAbilitiesViewTest, OnlyLivingBotsWhoseLeaderHasACardAndAnAbilityGetAnIndicatorInOwnerOrder) {
    EXPECT_EQ(Shown(), (std::vector<PlayerType>{PlayerType::Second, PlayerType::Third}));
    UIAbilityIndicatorWidget* third = Column().IndicatorOf(PlayerType::Third);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->GetGameObject().Find("icons/ring")->GetComponent<platform::Image>()->GetColor(),
              Colours.GetColorDataByPlayer(PlayerType::Third).ColorPalette.Base.Color);
    EXPECT_EQ(third->GetGameObject().Find("icons/back")->GetComponent<platform::Image>()->SpriteName(),
              "images/ui/star.png");
    EXPECT_EQ(Column().Presenters()[1]->State(), EState::Cooldown) << "the battle's first cooldown";
    EXPECT_EQ(Column().IndicatorOf(PlayerType::Fourth), nullptr);
}

TEST_F(UIEnemyAbilitiesViewTest, ARequestPlaysThatBotsBattleCryOnly) {
    // The battle opens with a cooldown, so waiting Cooldown plus half a second gets past it;
    // before that the request could not be expected to succeed.
    Seconds(Cooldown + 0.5);
    ASSERT_TRUE(Service().TryRequestAbility(PlayerType::Third, app::ESkillType::LeaderSpeedup));
    Seconds(0.5);

    UIAbilityBattleCryWidget* third = Column().IndicatorOf(PlayerType::Third)->BattleCry();
    UIAbilityBattleCryWidget* second = Column().IndicatorOf(PlayerType::Second)->BattleCry();
    ASSERT_NE(third, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(third->IsPlaying());
    EXPECT_GT(third->Alpha(), 0.9f);
    EXPECT_FALSE(second->IsPlaying());
    EXPECT_FLOAT_EQ(second->Alpha(), 0.0f);
    // Half a second of the cry has already played, so waiting its whole duration again ends half a
    // second past its end.
    Seconds(third->TotalDuration());
    EXPECT_FALSE(third->IsPlaying());
    EXPECT_FLOAT_EQ(third->Alpha(), 0.0f);
}

TEST_F(UIEnemyAbilitiesViewTest, ADeadBotsIndicatorGoesAtOnceAndTheOthersKeepTheirStates) {
    Seconds(Cooldown + 0.5);
    ASSERT_TRUE(Service().TryRequestAbility(PlayerType::Third, app::ESkillType::LeaderSpeedup));
    // Half of the active time is spent here and a quarter more at the end, three quarters in all,
    // so Third is still active at the last check.
    Seconds(Duration / 2);
    UIAbilityIndicatorWidget* third = Column().IndicatorOf(PlayerType::Third);
    const float thirdFill = third->FillAmount();
    ASSERT_EQ(Column().Presenters()[1]->State(), EState::Active);
    // Held through a Ref because the object may be destroyed with its indicator; a plain widget
    // pointer could not be asked afterwards.
    platform::Ref<platform::GameObject> secondObject(
        Column().IndicatorOf(PlayerType::Second)->GetGameObject());

    // Ten units from the player's building land on the 2 in Second's, taking its one building and
    // so ending that bot.
    _battle.Spawner.Land(_battle.Spawner.Spawn(BuildingAt(0), BuildingAt(1), 10));
    _battle.Step(1, 0.02);

    EXPECT_EQ(Shown(), std::vector<PlayerType>{PlayerType::Third});
    EXPECT_EQ(Column().IndicatorOf(PlayerType::Second), nullptr);
    EXPECT_TRUE(secondObject.Get() == nullptr || !secondObject->ActiveSelf())
        << "gone from the column at once";
    // Third has moved up to index 0 now that Second is gone.
    EXPECT_EQ(Column().Presenters()[0]->State(), EState::Active);
    // Read through the pointer taken before the landing, so Third's widget has to survive the
    // change rather than be rebuilt. One 0.02 step may drain the fill by no more than 0.02.
    EXPECT_NEAR(third->FillAmount(), thirdFill, 0.02f);
    Seconds(Duration / 4);
    EXPECT_LT(third->FillAmount(), thirdFill - 0.1f) << "Third's fill keeps draining";
}

}  // namespace
}  // namespace brevok::Abilities::UI
