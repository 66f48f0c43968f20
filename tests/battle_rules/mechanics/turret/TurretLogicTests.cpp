// Which fighter a turret shoots, when it dies, and what ends a shot without a kill.
#include "battle_rules/mechanics/turret/TurretLogic.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle_rules/mechanics/turret/TurretBattle.h"

namespace brevok::Gameplays::BattleMechanics {
namespace {

using app::PlayerType;
using turret_testing::Kill;
using turret_testing::TurretBattle;

// Enough frames for a whole shot and its reload.
constexpr int WholeShot = 40;

struct ClosestCase {
    std::string Name;
    // Collisions and Distances are parallel columns with one entry per fighter row; a nonzero byte
    // marks a collision.
    std::vector<std::uint8_t> Collisions;
    std::vector<float> Distances;
    // Index of the winning row, or -1 when no row collides, which includes empty input.
    int Expected;
};

// The tie case pins the strict comparison: with distances 2, 1, 1 row 1 replaces row 0, and row 2,
// being equal and not smaller, does not replace row 1. Without that rule the target at equal
// distance would not be the earlier spawned one.
TEST(TurretLogicClosestTest, TheFirstCollidingRowAtTheSmallestDistanceWins) {
    const std::vector<ClosestCase> cases = {
        {"no rows", {}, {}, -1},
        {"no collision", {0, 0}, {1.0f, 2.0f}, -1},
        {"the nearer collision", {1, 1, 1}, {3.0f, 1.0f, 2.0f}, 1},
        {"a nearer row without a collision is passed over", {0, 1}, {0.5f, 2.0f}, 1},
        {"a tie goes to the earlier row", {1, 1, 1}, {2.0f, 1.0f, 1.0f}, 1},
    };
    for (const ClosestCase& c : cases) {
        EXPECT_EQ(TurretLogic::GetClosestFighterIndex(c.Collisions, c.Distances), c.Expected) << c.Name;
    }
}

struct JobCase {
    std::string Name;
    PlayerType FighterOwner;
    glm::vec2 Position;
    float Radius;
    bool Collides;
    // The squared distance, written for a colliding fighter only: no other is ever compared.
    float SquaredDistance;
};

TEST(TurretLogicCheckCollisionJobTest, AnEnemyCollidesWhenItsBodyReachesTheZoneAndOthersStayUnset) {
    const std::vector<JobCase> cases = {
        {"inside", PlayerType::Second, {1.5f, 0.0f}, 0.25f, true, 2.25f},
        {"the body just reaches the edge", PlayerType::Second, {0.0f, 2.25f}, 0.25f, true, 5.0625f},
        {"the body stops short of the edge", PlayerType::Second, {-2.5f, 0.0f}, 0.25f, false, 0.0f},
        {"an own fighter in the middle", PlayerType::Player, {0.0f, 0.0f}, 0.25f, false, 0.0f},
    };
    // The job reads fighters as separate columns, so the three vectors must be filled in the same
    // order; index i is the same fighter in each of them.
    std::vector<glm::vec2> positions;
    std::vector<float> radii;
    std::vector<PlayerType> owners;
    for (const JobCase& c : cases) {
        positions.push_back(c.Position);
        radii.push_back(c.Radius);
        owners.push_back(c.FighterOwner);
    }
    // The job leaves rows that do not collide untouched, so the output has to be zeroed
    // beforehand. Reused buffers with an old flag in them would report a collision that is not
    // there.
    std::vector<std::uint8_t> collisions(cases.size(), 0);
    std::vector<float> distances(cases.size(), 0.0f);
    // The first three values are the turret's owner, the zone's centre and the zone's radius. The
    // two output columns must be as long as the input ones.
    const TurretLogic::CheckCollisionJob job{PlayerType::Player, {0.0f, 0.0f}, 2.0f, positions, radii, owners,
                                             collisions,         distances};

    job.Run();

    for (std::size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(collisions[i] != 0, cases[i].Collides) << cases[i].Name;
        EXPECT_FLOAT_EQ(distances[i], cases[i].SquaredDistance) << cases[i].Name;
    }
}

struct FighterAt {
    PlayerType Owner;
    // From the turret's centre, or from the farthest a touching fighter's centre may be.
    glm::vec2 Position;
    // When set, the reach is added to Position's x: with x = -0.02 the body overlaps the zone by
    // 0.02, with x = 0.02 it misses by as much.
    bool FromReach = false;
};

struct TargetCase {
    std::string Name;
    PlayerType TurretOwner;
    // The turret building's population at the start; 0 together with WorkWhenPopulationIsZero
    // decides whether an empty building shoots.
    int Population;
    bool WorkForNeutrals;
    bool WorkWhenPopulationIsZero;
    std::vector<FighterAt> Fighters;
    // The fighter shot, by spawn order; none: no one.
    std::optional<int> Target;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure;
// otherwise it would dump the struct's bytes.
void PrintTo(const TargetCase& c, std::ostream* out) {
    *out << c.Name;
}

class TurretLogicTargetTest : public ::testing::TestWithParam<TargetCase> {};

// Drives the whole path from the service's tick to the recorded kill, so ownership, the config
// switches, reach and tie-breaking are checked together and not on the static helpers alone.
TEST_P(TurretLogicTargetTest, TheTurretKillsTheNearestEnemyInReachOrNoOne) {
    const TargetCase& c = GetParam();
    TurretBuildingConfig config = turret_testing::TestTurret();
    config.WorkForNeutrals = c.WorkForNeutrals;
    config.WorkWhenPopulationIsZero = c.WorkWhenPopulationIsZero;
    TurretBattle battle(config);
    battle.Play({{c.TurretOwner, {0.0f, 0.0f}, true, c.Population}});
    // The collision radius comes from a real spawned fighter, so the edge cases hold if that
    // radius changes. The probe stands about 70 units away, out of the turret's reach, and is not
    // put into the fighters list, so Target counts from the first fighter of the case.
    const float reach =
        config.Zone.ZoneRadius + battle.Spawn(PlayerType::Player, {50.0f, 50.0f}).Data().CollisionRadius;
    std::vector<Fighter*> fighters;
    for (const FighterAt& f : c.Fighters) {
        fighters.push_back(
            &battle.Spawn(f.Owner, f.FromReach ? f.Position + glm::vec2{reach, 0.0f} : f.Position));
    }

    battle.TickAndAdvance(WholeShot);

    // At most one kill is expected even with several enemies in reach, because the service was
    // ticked once and running frames does not pick new targets.
    std::vector<Kill> expected;
    if (c.Target) {
        expected.push_back({fighters[static_cast<std::size_t>(*c.Target)], c.TurretOwner});
    }
    EXPECT_EQ(battle.Kills, expected);
    // A turret that shot must have reloaded by now, and one that found no target must not have
    // been left busy.
    EXPECT_FALSE(battle.View(0).IsShooting());
}

// Values run in the order name, turret owner, population, WorkForNeutrals,
// WorkWhenPopulationIsZero, fighters, target. In the first case the enemies stand at 1.5 and 1.0,
// so index 1 dies. The two tie cases swap the owners' order, which shows that spawn order decides
// and not the owner's value. Tests are named by index since the case names hold spaces and commas,
// which test names may not contain.
INSTANTIATE_TEST_SUITE_P(
    Targets, TurretLogicTargetTest,
    ::testing::Values(TargetCase{"the nearer of two enemies",
                                 PlayerType::Player,
                                 10,
                                 false,
                                 true,
                                 {{PlayerType::Second, {1.5f, 0.0f}}, {PlayerType::Third, {0.0f, -1.0f}}},
                                 1},
                      TargetCase{"at equal distance the one spawned first",
                                 PlayerType::Player,
                                 10,
                                 false,
                                 true,
                                 {{PlayerType::Second, {1.0f, 0.0f}}, {PlayerType::Third, {-1.0f, 0.0f}}},
                                 0},
                      TargetCase{"at equal distance the one spawned first, wherever it stands",
                                 PlayerType::Player,
                                 10,
                                 false,
                                 true,
                                 {{PlayerType::Third, {0.0f, -1.0f}}, {PlayerType::Second, {0.0f, 1.0f}}},
                                 0},
                      TargetCase{"a fighter whose centre is outside the zone but whose body is in it",
                                 PlayerType::Player,
                                 10,
                                 false,
                                 true,
                                 {{PlayerType::Second, {-0.02f, 0.0f}, true}},
                                 0},
                      TargetCase{"a fighter whose body stops short of the zone",
                                 PlayerType::Player,
                                 10,
                                 false,
                                 true,
                                 {{PlayerType::Second, {0.02f, 0.0f}, true}},
                                 std::nullopt},
                      TargetCase{"an own fighter is passed over however near",
                                 PlayerType::Player,
                                 10,
                                 false,
                                 true,
                                 {{PlayerType::Player, {0.5f, 0.0f}}, {PlayerType::Second, {0.0f, 1.8f}}},
                                 1},
                      TargetCase{"only own fighters",
                                 PlayerType::Second,
                                 10,
                                 false,
                                 true,
                                 {{PlayerType::Second, {0.5f, 0.0f}}},
                                 std::nullopt},
                      TargetCase{"a Neutral turret that works for neutrals shoots every other owner",
                                 PlayerType::Neutral,
                                 10,
                                 true,
                                 true,
                                 {{PlayerType::Neutral, {0.2f, 0.0f}},
                                  {PlayerType::Player, {1.5f, 0.0f}},
                                  {PlayerType::Second, {0.0f, 1.0f}}},
                                 2},
                      TargetCase{"a Neutral turret that does not work for neutrals",
                                 PlayerType::Neutral,
                                 10,
                                 false,
                                 true,
                                 {{PlayerType::Player, {1.0f, 0.0f}}},
                                 std::nullopt},
                      TargetCase{"an empty turret that may work empty",
                                 PlayerType::Player,
                                 0,
                                 false,
                                 true,
                                 {{PlayerType::Second, {1.0f, 0.0f}}},
                                 0},
                      TargetCase{"an empty turret that may not work empty",
                                 PlayerType::Player,
                                 0,
                                 false,
                                 false,
                                 {{PlayerType::Second, {1.0f, 0.0f}}},
                                 std::nullopt}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return "Case" + std::to_string(info.index); });

class TurretLogicShotTest : public ::testing::Test {
protected:
    // GoogleTest builds a new fixture for every test, so kills, sounds and shots in progress do
    // not carry over.
    TurretBattle _battle;
};

TEST_F(TurretLogicShotTest, TheTargetExplodesAsTheRayReachesItAfterTheDelayTheTurnAndTheRaysTravel) {
    _battle.Play({{PlayerType::Player, {0.0f, 0.0f}}});
    Fighter& target = _battle.Spawn(PlayerType::Second, {1.5f, 0.0f});
    const TurretBuildingConfig config = turret_testing::TestTurret();
    // The ray kills partway through its flight: ShotOffset is the fraction of ShootingRayDuration
    // after which it reaches the target, so just that part of the duration is added.
    const float expected =
        config.StartRotationDelay + config.RotationDuration + config.ShootingRayDuration * config.ShotOffset;

    _battle.Service().Tick();
    int frames = 0;
    // Frames are advanced one by one to learn in which one the fighter died. The cap of 100 ends
    // the loop when no kill comes, and the checks below then fail instead of the test hanging.
    while (_battle.Kills.empty() && frames < 100) {
        _battle.Advance(1);
        ++frames;
    }

    const float diedAt = static_cast<float>(frames) * turret_testing::Frame;
    EXPECT_GE(diedAt, expected);
    // Time moves in whole frames, so the kill can come up to one frame after the exact moment, but
    // not before it.
    EXPECT_LE(diedAt, expected + turret_testing::Frame);
    EXPECT_EQ(_battle.Kills, (std::vector<Kill>{{&target, PlayerType::Player}}));
    EXPECT_EQ(_battle.Bursts(EFighterFXEffect::EXPLOSION), 1);
    EXPECT_EQ(_battle.AudioBackend.log, (std::vector<std::string>{"play turret_shot 1.000000"}));
    // The target was the only fighter spawned, so zero active fighters means the kill also took it
    // out of play.
    EXPECT_EQ(_battle.Spawner().ActiveFightersCount(), 0);
}

// Two clocks are at work: delay, turn and ray follow the scaled game time, while the reload counts
// real time. Moving the reload to scaled time would leave a turret busy for as long as the game is
// paused.
TEST_F(TurretLogicShotTest, ATimeScaleOfZeroHoldsTheTurnButTheReloadRunsOnInRealTime) {
    _battle.Play({{PlayerType::Player, {0.0f, 0.0f}}});
    Fighter& target = _battle.Spawn(PlayerType::Second, {0.0f, -1.5f});
    TurretBuildingView& view = _battle.View(0);
    const float startAngle = view.ShootingAngle();

    _battle.Service().Tick();
    // Forty frames are enough for a whole shot at normal speed, so the unchanged angle and the
    // missing kill come from the scale of 0 alone. The turret stays claimed by its target
    // meanwhile.
    _battle.Advance(40, 0.0f);

    EXPECT_TRUE(_battle.Kills.empty());
    EXPECT_TRUE(view.IsShooting());
    EXPECT_EQ(view.ShootingAngle(), startAngle);

    // With time running again the held shot goes on to its kill, without another service tick; the
    // turret is then still reloading.
    _battle.Advance(16);
    ASSERT_EQ(_battle.Kills, (std::vector<Kill>{{&target, PlayerType::Player}}));
    ASSERT_TRUE(view.IsShooting());
    // The reload ends between 8 and 18 further frames, all of them at scale 0, so it can have been
    // driven by real time only.
    _battle.Advance(8, 0.0f);
    EXPECT_TRUE(view.IsShooting());
    _battle.Advance(10, 0.0f);
    EXPECT_FALSE(view.IsShooting());
}

struct LeaveCase {
    std::string Name;
    // The three values place the departure in the three phases of a shot, each of which has its
    // own pending work to cancel: 2 frames fall in the delay, 6 in the turn and 10 in the ray's
    // flight.
    int FramesBeforeLeaving;
};

// The leaving fighter is the nearer one, at 1.0 against 1.5, so it is the first target, and the
// other stays as the next target for the freed turret.
TEST(TurretLogicLeaveTest, ATargetLeavingPlayBeforeTheRayReachesItFreesTheTurretAtOnceWithoutAKill) {
    const std::vector<LeaveCase> cases = {
        {"in the delay", 2}, {"in the turn", 6}, {"with the ray on its way", 10}};
    for (const LeaveCase& c : cases) {
        TurretBattle battle;
        battle.Play({{PlayerType::Player, {0.0f, 0.0f}}});
        Fighter& leaving = battle.Spawn(PlayerType::Second, {1.0f, 0.0f});
        Fighter& next = battle.Spawn(PlayerType::Second, {0.0f, 1.5f});
        battle.TickAndAdvance(c.FramesBeforeLeaving);

        // No frame runs between the despawn and the checks, so the turret has to react within this
        // call and also hide a ray already shown.
        battle.Spawner().DespawnFighter(leaving);

        EXPECT_FALSE(battle.View(0).IsShooting()) << c.Name;
        EXPECT_FALSE(battle.View(0).Ray().IsShown()) << c.Name;
        // The aborted shot must leave no reload behind: the turret accepts a target in this very
        // tick, and 14 frames bring the new shot to its kill.
        battle.TickAndAdvance(14);
        EXPECT_EQ(battle.Kills, (std::vector<Kill>{{&next, PlayerType::Player}})) << c.Name;
    }
}

struct CaptureCase {
    std::string Name;
    int FramesBeforeCapture;
};

// After the capture the turret belongs to Second, so the old target is now its own fighter and the
// one of Third is its remaining enemy.
TEST(TurretLogicCaptureTest, ACaptureMidShotKillsNoOneAndTheOldTargetLeavingLaterSparesTheNextShot) {
    const std::vector<CaptureCase> cases = {
        {"in the delay", 2}, {"in the turn", 6}, {"with the ray on its way", 10}};
    for (const CaptureCase& c : cases) {
        TurretBattle battle;
        battle.Play({{PlayerType::Player, {0.0f, 0.0f}}});
        Fighter& first = battle.Spawn(PlayerType::Second, {1.0f, 0.0f});
        Fighter& second = battle.Spawn(PlayerType::Third, {0.0f, 1.5f});
        battle.TickAndAdvance(c.FramesBeforeCapture);

        // Changing the owner has to drop the shot under way; otherwise the ray would kill a
        // fighter that has become the turret's own.
        battle.At(0).ChangeOwnerByOccupy(PlayerType::Second);
        // The frames run without a service tick, so no new shot can start, and a kill here could
        // only come from work the capture failed to cancel.
        battle.Advance(WholeShot);

        EXPECT_TRUE(battle.Kills.empty()) << c.Name;
        EXPECT_FALSE(battle.View(0).IsShooting()) << c.Name;

        battle.TickAndAdvance(6);
        // The new shot is aimed at the second fighter. If the turret still listened for the first
        // one leaving play, this despawn would abort that shot, so a capture must end the old
        // subscription too.
        battle.Spawner().DespawnFighter(first);

        EXPECT_TRUE(battle.View(0).IsShooting()) << c.Name;
        battle.Advance(WholeShot);
        // The kill is credited to the owner after the capture, not to the one the battle began
        // with.
        EXPECT_EQ(battle.Kills, (std::vector<Kill>{{&second, PlayerType::Second}})) << c.Name;
    }
}

TEST_F(TurretLogicShotTest, AFighterOutOfPlayIsNotShot) {
    _battle.Play({{PlayerType::Player, {0.0f, 0.0f}}});
    Fighter& gone = _battle.Spawn(PlayerType::Second, {1.0f, 0.0f});
    _battle.Spawner().DespawnFighter(gone);

    // Calls the turret directly, past the service's search, to show that the turret itself refuses
    // a fighter that has left play. The refusal must leave it free: a claim on such a fighter
    // would wait for a departure that has already happened.
    EXPECT_FALSE(_battle.Service().Turrets()[0]->TryShootFighter(gone));
    EXPECT_FALSE(_battle.View(0).IsShooting());
}

}  // namespace
}  // namespace brevok::Gameplays::BattleMechanics
