// Copies of a wave's outer fighters, with the battle's own fighter services.
#include <gtest/gtest.h>

#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterLifeService.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/groups/FighterGroup.h"
#include "battle/groups/FighterGroupsSystem.h"
#include "battle/support/FighterBattle.h"
#include "battle/waves/FighterWaveSystem.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "battle/waves/Wave.h"
#include "battle/waves/WaveFighterDuplicator.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;

// Each test gets a fresh battle with one wave already sent from building 0 to building 1. SetUp
// captures that wave, and both tests copy its outer fighters.
class WaveFighterDuplicatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        _battle.Play({{PlayerType::Player, 5}, {PlayerType::Second, 50}});
        // The subscription has to come before SpawnAndSend, because this handler is what fills
        // _wave. Subscribed later, it would miss the signal and leave the pointer null.
        _battle.Context.Resolve<FighterWaveSystem>().Created.Subscribe([this](Wave& wave) { _wave = &wave; });
        _battle.Context.Resolve<FightersWaveSpawner>().SpawnAndSend(_battle.At(0), _battle.At(1), false);
        // A fatal failure in SetUp keeps the test body from running, so the tests may dereference
        // _wave without checking it.
        ASSERT_NE(_wave, nullptr);
        // Under way, so the copy's start differs from its track's first point.
        _battle.Context.Step(10);
    }

    WaveFighterDuplicator& Duplicator() { return _battle.Context.Resolve<WaveFighterDuplicator>(); }

    battle_testing::FighterBattle _battle;
    // Borrowed from the battle, not owned here.
    Wave* _wave = nullptr;
};

TEST_F(WaveFighterDuplicatorTest, ACopyLeavesFromTheOriginalThenSlidesOneStepToItsSide) {
    // Both sides run on the same battle. The second pass meets a wave that already holds the left
    // copy and has moved on, so the amounts and counts are read afresh each time round.
    for (const bool isLeft : {true, false}) {
        FighterSpawnInfo& original = isLeft ? *_wave->FirstFighter() : *_wave->LastFighter();
        const Fighter& copied = *original.TheFighter;
        // Read before duplicating, because the copy joins this same group and raises its amount.
        const int groupAmount =
            _battle.Context.Resolve<FighterGroupsSystem>().GetGroup(original.GroupNum)->Amount();
        const int waveCount = _wave->FightersCount();

        FighterSpawnInfo& copy = Duplicator().Duplicate(original, isLeft);
        const Fighter& duplicate = *copy.TheFighter;
        // Compared before any step is taken, so the copy must start exactly where the original is
        // now, in mid-track.
        EXPECT_EQ(duplicate.Position2D(), copied.Position2D()) << isLeft;
        EXPECT_EQ(duplicate.CurrentPathPointIndex(), copied.CurrentPathPointIndex());
        EXPECT_EQ(duplicate.Owner(), copied.Owner());
        EXPECT_EQ(duplicate.Amount(), copied.Amount());
        EXPECT_EQ(copy.Spawner, original.Spawner);
        EXPECT_EQ(copy.Step, original.Step);
        EXPECT_EQ(copy.WaveId, original.WaveId);
        EXPECT_EQ(copy.GroupNum, original.GroupNum);
        EXPECT_EQ(_battle.Context.Resolve<FighterGroupsSystem>().GetGroup(original.GroupNum)->Amount(),
                  groupAmount + copied.Amount());
        EXPECT_EQ(_wave->FightersCount(), waveCount + 1);
        // Addresses are compared: the copy itself has to become the outermost fighter on its side.
        EXPECT_EQ(isLeft ? _wave->FirstFighter() : _wave->LastFighter(), &copy);

        // Held by value as a snapshot, so the later comparisons see the path as it was before the
        // slide.
        const FighterPath before = duplicate.Path();
        _battle.Context.Step(20);
        EXPECT_EQ(duplicate.Path()[1], before[1]) << "the slide waits half a second";
        _battle.Context.Step(20);
        // The lane runs along +x: left is +y.
        const glm::vec2 offset{0.0f, (isLeft ? 1.0f : -1.0f) * _wave->StepDistance()};
        // The first and last points stay put and only those between them shift. With 5 points,
        // indices 1 to 3 move by one StepDistance, up in y for the left copy and down for the
        // right.
        const int last = before.Count() - 1;
        EXPECT_EQ(duplicate.Path()[0], before[0]);
        EXPECT_EQ(duplicate.Path()[last], before[last]) << "the track still ends on the target";
        for (int i = 1; i < last; ++i) {
            EXPECT_NEAR(duplicate.Path()[i].x, before[i].x + offset.x, 1e-4f) << i;
            EXPECT_NEAR(duplicate.Path()[i].y, before[i].y + offset.y, 1e-4f) << i;
        }
    }
}

TEST_F(WaveFighterDuplicatorTest, NoSlideWhenTheOriginalLeavesPlayFirst) {
    FighterSpawnInfo& original = *_wave->FirstFighter();
    const Fighter& duplicate = *Duplicator().Duplicate(original, true).TheFighter;
    const FighterPath before = duplicate.Path();
    // Killed before any step, while the slide is still waiting.
    _battle.Context.Resolve<FighterLifeService>().Kill(*original.TheFighter, PlayerType::Second,
                                                       EFighterFXEffect::NONE);
    // Well past the 40 steps after which the other test sees a slide done, so an unchanged path
    // means it was dropped, not late.
    _battle.Context.Step(60);
    EXPECT_EQ(duplicate.Path()[1], before[1]);
    // 5 sent, plus 1 copy, minus the killed original.
    EXPECT_EQ(_wave->FightersCount(), 5) << "the copy stays in the wave";
}

}  // namespace
}  // namespace brevok::Gameplays
