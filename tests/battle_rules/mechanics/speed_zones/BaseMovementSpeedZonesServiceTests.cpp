// The speed zones on a real battle: who is inside, what a fighter's speed becomes in one zone, two
// zones or none, what clearing and disposal leave, which zones each kind takes and which zones are
// drawn, and a check that allocates nothing once the battle started.
#include "battle_rules/mechanics/speed_zones/BaseMovementSpeedZonesService.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "battle/fighters/EFighterFXEffect.h"
#include "battle/fighters/FighterLifeService.h"
#include "battle/state/GameplayStateController.h"
#include "battle_rules/mechanics/common/EBattleMechanicType.h"
#include "battle_rules/mechanics/speed_zones/SpeedZonesBattle.h"
#include "support/AllocationCounter.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

using speed_zones_testing::PlayerType;
using speed_zones_testing::Zone;

// Puts fighters on a real battle with hand-placed zones and reads their speed as a ratio to the
// owner's plain speed, so 1 means no zone at work. A test loads zones with Play, places fighters
// with FighterAt, and calls Check to run the services' ticks; a move changes nothing until the
// next Check. The expected factors follow the percentages in SpeedZonesBattle: -30 gives 0.7, 50
// gives 1.5 and 0.5 gives 1.005.
class BaseMovementSpeedZonesServiceTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for each test, so no level, fighter or impact passes from
    // one test to another; inside a test the battle keeps its state between checks.
    speed_zones_testing::SpeedZonesBattle _battle;
};

// Pins the edge as inclusive: a fighter is inside while the distance between centres is at most
// the zone's radius plus its own.
TEST_F(BaseMovementSpeedZonesServiceTest, AFighterWhoseCircleReachesTheEdgeIsInside) {
    _battle.Play({{Zone("slow", {0.0f, 0.0f}, 2.0f)}});
    Fighter& probe = _battle.FighterAt({0.0f, 0.0f});
    // Taken from the fighter's own data, so the cases stay on the edge if the configured collision
    // radius changes. The 2 must match the zone's radius above.
    const float touching = probe.Data().CollisionRadius + 2.0f;
    struct Case {
        const char* name;
        glm::vec2 position;
        bool inside;
    };
    const Case cases[] = {
        {"centre", {0.0f, 0.0f}, true},
        {"touching on x", {touching, 0.0f}, true},
        {"touching on -y", {0.0f, -touching}, true},
        {"just past the edge", {std::nextafter(touching, 10.0f), 0.0f}, false},
        {"far", {20.0f, 0.0f}, false},
    };
    // The same probe goes through the cases in order. The second and third keep it inside, so a
    // repeated entry would show as 0.49 instead of 0.7, and the fourth makes it leave by the
    // smallest float step past the edge.
    for (const Case& c : cases) {
        probe.SetPositionAndRotation(c.position, 0.0f);
        _battle.Check();
        EXPECT_NEAR(_battle.SpeedFactor(probe), c.inside ? 0.7f : 1.0f, 1e-5f) << c.name;
    }
}

// Impacts multiply rather than add: at x = 2 the fighter is 2 units from both slow centres, so it
// gets 0.7 * 0.7 = 0.49, where adding the percentages would give 0.4.
TEST_F(BaseMovementSpeedZonesServiceTest, OverlappingZonesMultiplyAndLeavingOneKeepsTheOther) {
    // Two slow-down zones overlapping around x = 2, a speed-up zone apart.
    _battle.Play({{Zone("slow", {0.0f, 20.0f}, 3.0f), Zone("slow", {4.0f, 20.0f}, 3.0f),
                   Zone("fast", {30.0f, 20.0f}, 3.0f)}});
    Fighter& fighter = _battle.FighterAt({15.0f, 20.0f});
    // Stands 40 units below the zones and never moves, to show that another fighter's entries and
    // exits leave its speed alone.
    Fighter& bystander = _battle.FighterAt({15.0f, -20.0f});
    struct Step {
        glm::vec2 position;
        float factor;
    };
    const Step steps[] = {
        {{15.0f, 20.0f}, 1.0f},  {{2.0f, 20.0f}, 0.49f}, {{-2.0f, 20.0f}, 0.7f}, {{2.0f, 20.0f}, 0.49f},
        {{6.5f, 20.0f}, 0.7f},   {{30.0f, 20.0f}, 1.5f}, {{15.0f, 20.0f}, 1.0f},
    };
    // The order matters, since each step starts from the zones the former one left active. From 2
    // to -2 only the second zone is left, going back enters it again, and from 6.5 to 30 one check
    // both leaves a slow zone and enters the fast one.
    for (const Step& step : steps) {
        fighter.SetPositionAndRotation(step.position, 0.0f);
        _battle.Check();
        EXPECT_NEAR(_battle.SpeedFactor(fighter), step.factor, 1e-5f)
            << "at " << step.position.x << ", " << step.position.y;
        EXPECT_FLOAT_EQ(_battle.SpeedFactor(bystander), 1.0f);
    }
}

// Impacts must belong to a fighter's life, not to its pooled object or slot: a leftover would slow
// the next fighter outside the zone, or keep it from being counted as entering.
TEST_F(BaseMovementSpeedZonesServiceTest, AFighterThatDiesInsideLosesTheImpactAndItsSlotStartsAfresh) {
    _battle.Play({{Zone("slow", {10.0f, 0.0f}, 3.0f)}});
    Fighter& fighter = _battle.FighterAt({10.0f, 0.0f});
    _battle.Check();
    ASSERT_NEAR(_battle.SpeedFactor(fighter), 0.7f, 1e-5f);
    // Read before the kill, because the object goes back to the pool and may then stand for
    // another fighter.
    const int slot = fighter.PoolIndex();

    _battle.Context.Resolve<FighterLifeService>().Kill(fighter, PlayerType::Second, EFighterFXEffect::EXPLOSION);
    // Runs the zones once between the death and the next spawn, while the slot holds no living
    // fighter.
    _battle.Check();

    // The pool hands the same object out again: a new life, outside the zone, then inside it.
    Fighter& next = _battle.FighterAt({25.0f, 0.0f});
    // Without the same slot the checks below would pass without testing any reuse, so the test
    // stops here.
    ASSERT_EQ(next.PoolIndex(), slot);
    _battle.Check();
    EXPECT_FLOAT_EQ(_battle.SpeedFactor(next), 1.0f) << "the former life's impact is gone";
    next.SetPositionAndRotation({10.0f, 0.0f}, 0.0f);
    _battle.Check();
    // 0.7 means a single impact; one carried over from the former life would make it 0.49.
    EXPECT_NEAR(_battle.SpeedFactor(next), 0.7f, 1e-5f) << "entered once, by the new life";
    next.SetPositionAndRotation({25.0f, 0.0f}, 0.0f);
    _battle.Check();
    EXPECT_FLOAT_EQ(_battle.SpeedFactor(next), 1.0f);
}

TEST_F(BaseMovementSpeedZonesServiceTest, TheBattleStepRunsTheChecks) {
    _battle.Play({{Zone("slow", {10.0f, 0.0f}, 3.0f)}});
    Fighter& fighter = _battle.FighterAt({10.0f, 0.0f});

    // Goes through the battle's own step instead of Check, so it fails if the services are not
    // among what the step runs. The fighter flies toward the bot's building meanwhile, and two
    // steps leave it inside.
    _battle.Context.Step(2);

    EXPECT_NEAR(_battle.SpeedFactor(fighter), 0.7f, 1e-5f);
}

TEST_F(BaseMovementSpeedZonesServiceTest, OnlyARunningBattleMovesFightersInOrOutAndDisposalTakesTheImpactsBack) {
    // The last argument loads the level without starting it, so the fighter already stands in the
    // zone while the battle is not running.
    LevelInfo& level = _battle.Play({{Zone("slow", {10.0f, 0.0f}, 3.0f)}}, 0, false);
    Fighter& fighter = _battle.FighterAt({10.0f, 0.0f});
    _battle.Check();
    EXPECT_FLOAT_EQ(_battle.SpeedFactor(fighter), 1.0f) << "before the battle starts";

    _battle.Start();
    _battle.Check();
    EXPECT_NEAR(_battle.SpeedFactor(fighter), 0.7f, 1e-5f);

    _battle.Context.Resolve<GameplayStateController>().StopGame(StopType::Leave);
    // 15 units from the centre of a zone of radius 3, so a running battle would take the impact
    // back at the next check.
    fighter.SetPositionAndRotation({25.0f, 0.0f}, 0.0f);
    _battle.Check();
    EXPECT_NEAR(_battle.SpeedFactor(fighter), 0.7f, 1e-5f) << "kept after the stop";

    // Called straight on the service, with no Check after it: the unload itself has to take back
    // the impacts of fighters still in play.
    _battle.SlowDown().LevelUnloaded("zones", level);
    EXPECT_FLOAT_EQ(_battle.SpeedFactor(fighter), 1.0f);
    EXPECT_FALSE(_battle.SlowDown().IsActive());
}

// The kinds divide at 1 percent, not at 0: below it a zone goes to the slow-down service, above it
// to the speed-up service, and exactly 1 goes to neither.
TEST_F(BaseMovementSpeedZonesServiceTest, EachKindTakesItsOwnZonesAndAOnePercentZoneBelongsToNeither) {
    struct Case {
        const char* name;
        std::vector<SpeedZoneSettings> zones;
        bool slowDown;
        bool speedUp;
        float factorAtCentre;
    };
    // The faint zone goes to the slow-down service yet speeds fighters up, 1 + 0.5 / 100 = 1.005.
    // The one percent zone has no effect at all, so its factor is 1 and not 1.01.
    const std::vector<Case> cases = {
        {"no zones", {}, false, false, 1.0f},
        {"one percent", {Zone("one", {10.0f, 0.0f}, 3.0f)}, false, false, 1.0f},
        {"half a percent counts as slowing", {Zone("faint", {10.0f, 0.0f}, 3.0f)}, true, false, 1.005f},
        {"slow", {Zone("slow", {10.0f, 0.0f}, 3.0f)}, true, false, 0.7f},
        {"fast", {Zone("fast", {10.0f, 0.0f}, 3.0f)}, false, true, 1.5f},
        {"unknown config is dropped", {Zone("nowhere", {10.0f, 0.0f}, 3.0f)}, false, false, 1.0f},
    };
    for (const Case& c : cases) {
        // Play stops the former case's battle and loads a new level, so each case needs its own
        // fighter.
        LevelInfo& level = _battle.Play({c.zones});
        EXPECT_EQ(_battle.SlowDown().IsActive(), c.slowDown) << c.name;
        EXPECT_EQ(_battle.SpeedUp().IsActive(), c.speedUp) << c.name;
        EXPECT_EQ(_battle.SlowDown().IsActiveOnStage(*level.CurrentStage()), c.slowDown) << c.name;
        EXPECT_EQ(_battle.SpeedUp().IsActiveOnStage(*level.CurrentStage()), c.speedUp) << c.name;
        Fighter& fighter = _battle.FighterAt({10.0f, 0.0f});
        _battle.Check();
        EXPECT_NEAR(_battle.SpeedFactor(fighter), c.factorAtCentre, 1e-5f) << c.name;
    }
    // SlowDown and SpeedUp pick the services by their place in the binding order; this confirms
    // that the places hold the kinds their names say.
    EXPECT_EQ(_battle.SlowDown().MechanicType(), EBattleMechanicType::SPEED_DOWN_ZONE);
    EXPECT_EQ(_battle.SpeedUp().MechanicType(), EBattleMechanicType::SPEED_UP_ZONE);
}

// Three stages are loaded and the middle one, index 1, is played. Zones are hidden by the service
// that owns their kind, while IsActiveOnStage answers for the stage it is given, played or not.
TEST_F(BaseMovementSpeedZonesServiceTest, ZonesOfStagesNotPlayedStayPlacedButAreNotDrawn) {
    LevelInfo& level = _battle.Play({{Zone("slow", {0.0f, 5.0f}, 2.0f), Zone("one", {5.0f, 5.0f}, 2.0f)},
                                     {Zone("slow", {0.0f, 5.0f}, 2.0f), Zone("fast", {5.0f, 5.0f}, 2.0f)},
                                     {Zone("fast", {0.0f, 5.0f}, 2.0f)}},
                                    1);
    struct Case {
        int stage;
        std::vector<bool> drawn;
        bool slowDown;
        bool speedUp;
    };
    // The one percent zone is no kind's, so neither hides it.
    const Case cases[] = {{0, {false, true}, true, false}, {1, {true, true}, true, true}, {2, {false}, false, true}};
    for (const Case& c : cases) {
        const Stage& stage = level.GetStage(c.stage);
        std::vector<bool> drawn;
        for (const auto& zone : _battle.Views().Zones(stage)) {
            drawn.push_back(zone->IsVisualOn());
        }
        // Comparing whole vectors also checks that each stage kept all its views, in the order its
        // zones were listed.
        EXPECT_EQ(drawn, c.drawn) << "stage " << c.stage;
        EXPECT_EQ(_battle.SlowDown().IsActiveOnStage(stage), c.slowDown) << "stage " << c.stage;
        EXPECT_EQ(_battle.SpeedUp().IsActiveOnStage(stage), c.speedUp) << "stage " << c.stage;
    }
}

TEST_F(BaseMovementSpeedZonesServiceTest, ChecksAllocateNothingOnceTheBattleStarted) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "needs the sanitizers' allocation hooks";
    }
    _battle.Play({{Zone("slow", {10.0f, 0.0f}, 3.0f), Zone("slow", {12.0f, 0.0f}, 3.0f),
                   Zone("fast", {20.0f, 0.0f}, 3.0f)}});
    std::vector<Fighter*> fighters;
    for (int i = 0; i < 40; ++i) {
        fighters.push_back(&_battle.FighterAt({static_cast<float>(i), 1.0f}));
    }
    // One check before counting starts, so what the first entries may allocate stays out of the
    // count.
    _battle.Check();

    testing_support::AllocationCounter counter;
    counter.Start();
    for (int frame = 0; frame < 30; ++frame) {
        // Every fighter walks a step along x, in and out of the zones.
        for (std::size_t i = 0; i < fighters.size(); ++i) {
            // The positions wrap at 40, so each x from 0 to 39 is taken by exactly one fighter in
            // every frame. The number inside stays the same while the fighters change: the first
            // walks from 0 to 29, through all three zones.
            fighters[i]->SetPositionAndRotation({static_cast<float>((i + frame) % 40), 1.0f}, 0.0f);
        }
        _battle.Check();
    }
    EXPECT_EQ(counter.Stop(), 0u);
}

}  // namespace
}  // namespace brevok::Gameplays::BattleMechanics
