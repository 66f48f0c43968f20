/*
 * Plays whole battles in which two owners hold the skill and a third does not, and checks how a
 * building that reaches its limit goes on growing at its normal speed times stat1. Play builds the
 * battle and measures the normal spawn speed, and the waits are worked out from that figure, so it
 * comes before FillUp or any step. The tests then end the unlimited state by a send, a capture or
 * a stop, and compare the behaviour's own answer, the limit flag in the battle state and the spawn
 * speed.
 */
#include "abilities/skills/UnlimitedPopulationProduceBehaviour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "abilities/skills/SkillSystem.h"
#include "abilities/support/AbilitiesBattle.h"
#include "battle/data/BattleState.h"
#include "battle/population/Population.h"
#include "support/AllocationCounter.h"

namespace brevok::Skills {
namespace {

using abilities_testing::Skill;
using app::PlayerType;

// Buildings that grow by their owner's Spawn stat, not by a fixed speed.
constexpr float Produced = -1.0f;
constexpr int Limit = 10;

class UnlimitedPopulationProduceBehaviourTest : public ::testing::Test {
protected:
    // A fresh battle: the player's building 0, the second owner's building 1 and the third owner's
    // building 2 start one unit below the limit; the third owner has no skill.
    void Play(float playerStat1, float secondStat1 = 2.0f, bool recordLooks = true) {
        // Destroys the old battle before the next one is built; the assignment alone would
        // construct the new one while the old still lives. This matters to a test that calls Play
        // in a loop.
        _battle.reset();
        _battle = std::make_unique<abilities_testing::AbilitiesBattle>();
        _battle->RecordLooks = recordLooks;
        _battle->Skins.SetSkills(PlayerType::Player,
                                 {Skill<UnlimitedPopulationProduceSkillConfig>(playerStat1)});
        _battle->Skins.SetSkills(PlayerType::Second,
                                 {Skill<UnlimitedPopulationProduceSkillConfig>(secondStat1)});
        _battle->Battle.Play({{PlayerType::Player, Limit - 1, Produced, Limit},
                              {PlayerType::Second, Limit - 1, Produced, Limit},
                              {PlayerType::Third, Limit - 1, Produced, Limit}});
        // Read while building 0 is still one below its limit, so stat1 is not yet in the figure.
        // Measured later, it would already hold the multiplier and shift each expected speed and
        // wait.
        _normal = Speed(0);
    }
    UnlimitedPopulationProduceBehaviour& Behaviour() {
        return dynamic_cast<UnlimitedPopulationProduceBehaviour&>(
            *_battle->Resolve<SkillSystem>().FindBehaviour(app::ESkillType::UnlimitedPopulation));
    }
    float Speed(int building) { return _battle->At(building).GetPopulation().SpawnSpeed(); }
    int Count(int building) { return _battle->At(building).CurrentPopulation(); }
    // Reads the flag from the battle state rather than asking the behaviour, so a test notices
    // when the two disagree.
    bool IsLimitUnlocked(int building) {
        const Gameplays::Building& at = _battle->At(building);
        return at.State().PopulationAt(at.Index()).IsLimitUnlocked;
    }
    // Steps until the three buildings are full.
    void FillUp() { _battle->StepSeconds(1.0 / _normal + 0.05); }

    std::unique_ptr<abilities_testing::AbilitiesBattle> _battle;
    float _normal = 0.0f;
};

TEST_F(UnlimitedPopulationProduceBehaviourTest,
       AFullBuildingOfTheOwnerGrowsPastItsLimitAtStat1TimesItsSpeed) {
    // One value above 1 and one below: past the limit the skill can also slow growth. The time of
    // 4 normal units brings about 10 + 8 = 18 with stat1 2 and 10 + 2 = 12 with 0.5.
    for (const float stat1 : {2.0f, 0.5f}) {
        Play(stat1);
        FillUp();
        ASSERT_EQ(Count(0), Limit) << stat1;

        _battle->StepSeconds(4.0 / _normal);

        EXPECT_TRUE(Behaviour().IsUnlimited(_battle->At(0)));
        EXPECT_FLOAT_EQ(Speed(0), stat1 * _normal);
        // The tolerance of one unit covers the part of a unit still growing and the small surplus
        // from FillUp.
        EXPECT_NEAR(Count(0), Limit + 4.0f * stat1, 1.0f) << stat1;
        // Without the skill the limit holds.
        EXPECT_EQ(Count(2), Limit);
        EXPECT_FLOAT_EQ(Speed(2), _normal);
    }
}

TEST_F(UnlimitedPopulationProduceBehaviourTest, ABuildingSentBelowItsLimitGrowsAtItsNormalSpeedAgain) {
    Play(3.0f);
    FillUp();
    _battle->StepSeconds(1.0 / _normal);
    ASSERT_GT(Count(0), Limit);

    // Leaves exactly 4 units, well under the limit of 10. No step follows before the checks, so
    // the limit must be locked and the speed restored within this call.
    _battle->At(0).RemovePopulation(Count(0) - 4);

    EXPECT_FALSE(Behaviour().IsUnlimited(_battle->At(0)));
    EXPECT_FALSE(IsLimitUnlocked(0));
    EXPECT_FLOAT_EQ(Speed(0), _normal);
    // Past the block after the send, two seconds of normal growth.
    _battle->StepSeconds(Gameplays::Population::BLOCK_POPULATION_SECONDS);
    // Taken after the block, so only the next two units of normal growth count. Were stat1 3 still
    // in force, about 6 would be added, outside the tolerance of 1.
    const int before = Count(0);
    _battle->StepSeconds(2.0 / _normal);
    EXPECT_NEAR(Count(0), before + 2, 1);
}

TEST_F(UnlimitedPopulationProduceBehaviourTest, ABuildingCapturedOverItsLimitByAnOwnerWithoutTheSkillStops) {
    Play(2.0f);
    FillUp();
    _battle->StepSeconds(2.0 / _normal);
    const int over = Count(0);
    ASSERT_GT(over, Limit);

    // The building changes hands with about 14 units. The surplus is neither trimmed nor increased
    // under the new owner, though three normal units' time passes.
    _battle->At(0).ChangeOwnerByOccupy(PlayerType::Third);
    _battle->StepSeconds(3.0 / _normal);

    EXPECT_FALSE(IsLimitUnlocked(0));
    EXPECT_EQ(Count(0), over);
    EXPECT_FLOAT_EQ(Speed(0), _normal);
}

TEST_F(UnlimitedPopulationProduceBehaviourTest, StoppingTheBattleLocksEveryLimitAndDisposesEveryImpact) {
    // Different stats for the two owners, so the speed of building 1 shows that each building uses
    // its own owner's value.
    Play(2.0f, 3.0f);
    FillUp();
    ASSERT_TRUE(IsLimitUnlocked(0));
    ASSERT_TRUE(IsLimitUnlocked(1));
    ASSERT_FLOAT_EQ(Speed(1), 3.0f * _normal);

    _battle->Stop();

    for (int building : {0, 1}) {
        EXPECT_FALSE(IsLimitUnlocked(building)) << building;
        EXPECT_FLOAT_EQ(Speed(building), _normal) << building;
        EXPECT_FALSE(Behaviour().IsUnlimited(_battle->At(building))) << building;
    }
}

TEST_F(UnlimitedPopulationProduceBehaviourTest, TheDiagnosticsListTheOwnersUnlimitedBuildingsWithTheirSpeed) {
    // Building 1 passes its limit as well, since the second owner has the skill by default; the
    // single line expected below therefore shows that the list is filtered by owner.
    Play(2.0f);
    FillUp();

    const std::vector<DebugSkillInfo> lines = Behaviour().GetDebugSkillInfo(PlayerType::Player);

    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Text, fmt::format("Building - {} spawn speed", 2.0f * _normal));
    EXPECT_EQ(lines[0].ObjectName, "b1");
    EXPECT_EQ(lines[0].ButtonText, "Select");
    EXPECT_TRUE(Behaviour().GetDebugSkillInfo(PlayerType::Third).empty());
}

TEST_F(UnlimitedPopulationProduceBehaviourTest, BuildingsThatFillUpAndAreSentBelowAgainAllocateNothing) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocation hooks need a sanitizer build";
    }
    // Recording is off because storing the handed events grows a vector, which would be counted as
    // allocations.
    Play(2.0f, 3.0f, false);
    // Each round: sent down to one below the limit, past the block, full and on over the limit.
    const auto rounds = [&](int count) {
        for (int round = 0; round < count; ++round) {
            for (int building : {0, 1, 2}) {
                _battle->At(building).RemovePopulation(Count(building) - (Limit - 1));
            }
            // Of the 1.5 units' time after the block, 1 fills the building and the other 0.5 runs
            // at stat1 speed: about 1 unit over for the player, 1.5 for the second owner.
            _battle->StepSeconds(Gameplays::Population::BLOCK_POPULATION_SECONDS + 1.5 / _normal);
        }
    };
    // Warm-up rounds: containers that keep their capacity reach their working size here, so the
    // count below covers only the repeated cycle.
    rounds(3);
    ASSERT_TRUE(Behaviour().IsUnlimited(_battle->At(1)));

    const std::size_t allocations = testing_support::CountAllocations([&] { rounds(3); });

    EXPECT_EQ(allocations, 0u);
    // Guards against an empty success: the counted rounds must really have gone over the limit.
    EXPECT_GT(Count(0), Limit);
}

}  // namespace
}  // namespace brevok::Skills
