// Bombs on a played battle: which buildings may be bombed, how many are armed, what an explosion
// removes through the damage chain and who turns neutral, what a stop during the wait leaves, and
// the interval countdown the loop publishes on the modifier timer.
#include "battle_rules/modifiers/BombsModifierService.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/buildings/Building.h"
#include "battle_rules/mechanics/shield/ShieldBuildingsService.h"
#include "battle_rules/modifiers/BattleModifierTimerService.h"
#include "battle_rules/modifiers/BombsWarningView.h"
#include "battle_rules/modifiers/PeriodicModifiersBattle.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays::BattleModifiers {
namespace {

using app::PlayerType;
using periodic_testing::ConfigOf;
using periodic_testing::PeriodicBattle;
using periodic_testing::Site;
using Configs = std::vector<std::shared_ptr<BaseBattleModifierConfig>>;

// A test tweaks the bombs config, plays a level from a list of sites and then either asks
// BombsModifierService for targets directly or steps time so that its own loop runs. That loop
// counts down the interval, arms a wave, waits out the explosion delay and applies the damage.
// Targets are drawn at random, so most set-ups ask for at least as many bombs as there are
// candidates, which makes the outcome the same for every draw. Effects are read from the
// buildings, the log lines and the modifier timer's snapshots.
periodic_testing::ConfigTweak Bombs(int perWave, bool neutrals = true, float interval = 8.0f) {
    return [=](Configs& configs) {
        // Captured by value, because the tweak is run after Bombs has returned and its parameters
        // are gone.
        auto& bombs = ConfigOf<BombsBattleModifierConfig>(configs);
        bombs.BombsPerWave = perWave;
        bombs.CanTargetNeutrals = neutrals;
        bombs.SpawnIntervalSeconds = interval;
    };
}

// Building names count from 1 and At counts from 0, so b1 is At(0). The set drops the order, which
// depends on the draw, but it also hides a building listed twice.
std::set<std::string> Names(const std::vector<Building*>& buildings) {
    std::set<std::string> names;
    for (const Building* building : buildings) {
        names.insert(building->Settings().Name);
    }
    return names;
}

TEST(BombsModifierServiceTest, NoSideEverLosesItsLastBuildingToABomb) {
    struct Case {
        const char* Name;
        std::vector<Site> Sites;
        bool Neutrals;
        std::set<std::string> Candidates;
    };
    // In the first row Player and Neutral have one building each and Second has two, so only b2
    // and b3 may be hit.
    const Case cases[] = {
        {"single player and single neutral spared",
         {{PlayerType::Player}, {PlayerType::Second}, {PlayerType::Second}, {PlayerType::Neutral}},
         true,
         {"b2", "b3"}},
        {"every side down to one building", {{PlayerType::Player}, {PlayerType::Second}, {PlayerType::Neutral}}, true, {}},
        {"two neutrals count as a side",
         {{PlayerType::Player}, {PlayerType::Player}, {PlayerType::Neutral}, {PlayerType::Neutral}},
         true,
         {"b1", "b2", "b3", "b4"}},
        {"neutrals left out", {{PlayerType::Player}, {PlayerType::Player}, {PlayerType::Neutral}, {PlayerType::Neutral}},
         false,
         {"b1", "b2"}},
    };
    for (const Case& c : cases) {
        // Nine per wave is more than the sites in any case, so the wave takes every candidate and
        // the draw cannot change the result.
        PeriodicBattle battle(Bombs(9, c.Neutrals));
        LevelInfo& level = battle.Play(EBattleModifierType::BOMBS, c.Sites);
        std::vector<Building*> targets;

        battle.Resolve<BombsModifierService>().ChooseTargets(level.CurrentBuildings(), targets);

        EXPECT_EQ(Names(targets), c.Candidates) << c.Name;
        // The size check catches a building chosen twice, which the set above would swallow.
        EXPECT_EQ(targets.size(), c.Candidates.size()) << c.Name;
    }
}

TEST(BombsModifierServiceTest, AWaveArmsAtMostTheCandidatesEachOnceWithAWarningOnIt) {
    // Five are asked for, but Player's only building is spared, which leaves three.
    PeriodicBattle battle(Bombs(5));
    battle.Play(EBattleModifierType::BOMBS,
                {{PlayerType::Player}, {PlayerType::Second}, {PlayerType::Second}, {PlayerType::Second}});
    testing_support::LogCapture log;

    // One interval of 8.0 seconds plus a little: the wave is armed and its explosion is still to
    // come.
    battle.StepSeconds(8.1);

    const auto bombs = battle.Resolve<BombsModifierService>().ActiveBombs();
    ASSERT_EQ(bombs.size(), 3u);
    std::set<const Building*> targets;
    for (const ActiveBombData& bomb : bombs) {
        targets.insert(bomb.Target);
        ASSERT_NE(bomb.WarningView, nullptr);
        EXPECT_TRUE(bomb.WarningView->IsPlaying());
        EXPECT_EQ(bomb.WarningView->GetTransform().Position(), bomb.Target->Position2D());
    }
    // Three bombs on three different buildings means none was armed twice.
    EXPECT_EQ(targets, (std::set<const Building*>{&battle.At(1), &battle.At(2), &battle.At(3)}));
    const auto lines = log.Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const auto& line) {
        return line.text.find("BombsModifierService->ArmBombs: armed b") != std::string::npos;
    }));
}

TEST(BombsModifierServiceTest, AnExplosionTakesPopulationAndShieldThroughTheChainAndEmptiedOwnersTurnNeutral) {
    // Four bombs meet exactly four candidates, since Player's single building is spared, so the
    // results below do not depend on the draw.
    PeriodicBattle battle(Bombs(4));
    battle.Play(EBattleModifierType::BOMBS, {{PlayerType::Player},
                                             {PlayerType::Second, 12, "shield5"},
                                             {PlayerType::Second, 10},
                                             {PlayerType::Neutral, 6},
                                             {PlayerType::Neutral, 0}});
    auto& shields = battle.Resolve<BattleMechanics::ShieldBuildingsService>();
    ASSERT_FLOAT_EQ(shields.GetTotalShieldAmount(battle.At(1)), 5.0f);
    testing_support::LogCapture log;

    battle.StepSeconds(8.0 + 3.1);

    struct Expected {
        int Building;
        PlayerType Owner;
        const char* Line;
    };
    // Damage is population plus shield, while removed is population alone: b2 has 12 and a shield
    // of 5, so 17 and 12. A building that was Neutral already is not reported as turned, and an
    // empty one still gets its line, with 0.
    const Expected expected[] = {
        {1, PlayerType::Neutral, "BombsModifierService->Explode: b2 (Second): damage 17 (removed 12), turned neutral"},
        {2, PlayerType::Neutral, "BombsModifierService->Explode: b3 (Second): damage 10 (removed 10), turned neutral"},
        {3, PlayerType::Neutral, "BombsModifierService->Explode: b4 (Neutral): damage 6 (removed 6)"},
        {4, PlayerType::Neutral, "BombsModifierService->Explode: b5 (Neutral): damage 0 (removed 0)"},
    };
    const auto lines = log.Lines();
    for (const Expected& e : expected) {
        EXPECT_EQ(battle.At(e.Building).CurrentPopulation(), 0) << e.Building;
        EXPECT_EQ(battle.At(e.Building).Owner(), e.Owner) << e.Building;
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const auto& line) { return line.text.find(e.Line) != std::string::npos; }))
            << e.Line;
    }
    EXPECT_FLOAT_EQ(shields.GetTotalShieldAmount(battle.At(1)), 0.0f);
    EXPECT_EQ(battle.At(0).Owner(), PlayerType::Player);
}

TEST(BombsModifierServiceTest, AStopDuringTheWaitDoesNoDamageDespawnsTheBombsAndHidesTheTimer) {
    PeriodicBattle battle(Bombs(2));
    battle.Play(EBattleModifierType::BOMBS, {{PlayerType::Player, 10}, {PlayerType::Player, 10}});
    auto& service = battle.Resolve<BombsModifierService>();
    // Half a second into the wait before the explosion, so the bombs exist but have done nothing
    // yet.
    battle.StepSeconds(8.5);
    ASSERT_EQ(service.ActiveBombs().size(), 2u);
    BombsWarningView* view = service.ActiveBombs()[0].WarningView.Get();
    ASSERT_NE(view, nullptr);

    battle.Resolve<GameplayStateController>().StopGame(StopType::Leave);
    // Long enough to pass the moment at which the bombs would have gone off, about 11 seconds
    // after the start.
    battle.StepSeconds(5.0);

    EXPECT_EQ(battle.At(0).CurrentPopulation(), 10);
    EXPECT_EQ(battle.At(1).CurrentPopulation(), 10);
    EXPECT_FALSE(service.IsRunning());
    EXPECT_TRUE(service.ActiveBombs().empty());
    // The hidden snapshot still names BOMBS, so IsActive or DisplayMode, not the kind, tells
    // whether a countdown is shown.
    const BattleModifierTimerSnapshot& snapshot = battle.Resolve<BattleModifierTimerService>().CurrentSnapshot();
    EXPECT_FALSE(snapshot.IsActive);
    EXPECT_EQ(snapshot.ModifierType, EBattleModifierType::BOMBS);
    EXPECT_EQ(snapshot.DisplayMode, EBattleModifierTimerDisplayMode::HIDDEN);
}

TEST(BombsModifierServiceTest, OnlyABombsBattleArmsBombsAndTheDrawsRepeatForTheGeneratorsState) {
    PeriodicBattle battle(Bombs(1));
    const std::vector<Site> sites{{PlayerType::Player}, {PlayerType::Player}, {PlayerType::Player}, {PlayerType::Player}};
    battle.Play(EBattleModifierType::CARNAGE, sites);
    battle.StepSeconds(8.1);
    auto& service = battle.Resolve<BombsModifierService>();
    EXPECT_FALSE(service.IsRunning());
    EXPECT_TRUE(service.ActiveBombs().empty());

    LevelInfo& level = battle.Play(EBattleModifierType::BOMBS, sites);
    std::vector<std::string> first;
    std::vector<std::string> second;
    for (std::vector<std::string>* run : {&first, &second}) {
        // Both runs start from the same state. No time is stepped until they end, so the service's
        // own wave loop cannot draw in between and shift the sequence.
        service.SetRandomState(0x1234567u);
        for (int wave = 0; wave < 6; ++wave) {
            std::vector<Building*> targets;
            service.ChooseTargets(level.CurrentBuildings(), targets);
            run->push_back(targets.at(0)->Settings().Name);
        }
    }
    EXPECT_EQ(first, second);
    EXPECT_TRUE(service.IsRunning());
}

// The interval's countdown as the timer shows it: whole seconds, rounded up.
TEST(BombsModifierServiceTest, TheIntervalCountdownShowsItsWholeSecondsAndAShortOneRunsForOneHundredthOfASecond) {
    struct Case {
        float Interval;
        float Total;
        std::vector<int> Shown;
    };
    // Zero and negative intervals are raised to 0.01 seconds, which rounds up to 1 before it
    // reaches 0.
    const Case cases[] = {{3.2f, 3.2f, {4, 3, 2, 1, 0}}, {0.0f, 0.01f, {1, 0}}, {-2.0f, 0.01f, {1, 0}}};
    for (const Case& c : cases) {
        PeriodicBattle battle(Bombs(1, true, c.Interval), false);
        std::vector<int> shown;
        float total = -1.0f;
        // Subscribed before Play, because the first snapshot comes as soon as the countdown
        // starts.
        battle.Resolve<BattleModifierTimerService>().Changed.Subscribe([&](const BattleModifierTimerSnapshot& snapshot) {
            // The interval repeats, so recording ends at the first 0; otherwise the next
            // countdown's numbers would follow it. The cap of 8 bounds the list if a 0 never
            // comes.
            if (snapshot.IsActive && snapshot.ModifierType == EBattleModifierType::BOMBS && shown.size() < 8 &&
                (shown.empty() || shown.back() != 0)) {
                shown.push_back(static_cast<int>(std::ceil(snapshot.RemainingSeconds)));
                total = snapshot.TotalSeconds;
            }
        });

        battle.Play(EBattleModifierType::BOMBS, {{PlayerType::Player}, {PlayerType::Player}});
        battle.StepSeconds(static_cast<double>(c.Total) + 0.1);

        EXPECT_EQ(shown, c.Shown) << c.Interval;
        EXPECT_FLOAT_EQ(total, c.Total) << c.Interval;
    }
}

}  // namespace
}  // namespace brevok::Gameplays::BattleModifiers
