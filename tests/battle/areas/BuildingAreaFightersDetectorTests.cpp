/*
 * Runs the area detectors against colliders in the physics world and checks which buildings report
 * a fighter entering or leaving. The fixture loads and starts a grid level and turns the bus
 * events into texts such as "in b0". The tests then place fighter colliders by hand, run fixed
 * steps and compare the texts in order. Each test removes the colliders it added, as the fixture
 * keeps no list of them.
 */
#include "battle/areas/BuildingAreaFightersDetector.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/areas/BuildingAreasSystem.h"
#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/support/BattleTestContext.h"
#include "battle/support/GridLevel.h"

namespace brevok::Gameplays {
namespace {

class BuildingAreaFightersDetectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        _context.Start();
        _level = _context.Resolve<LevelTemplateFactory>().Instantiate(battle_testing::GridLevel(4, 1));
        int stage = 0;
        _level->ChangeCurrentStage(stage, 1);
        _context.LevelController.Load(*_level);
        _level->StartCurrentStage();
        // Subscribes only once the stage has started, so nothing reported while loading gets into
        // the list.
        auto& bus = _context.Resolve<BuildingsEventsBus>();
        bus.BuildingAreaInvaded.Subscribe(
            [this](Building& b, Fighter&) { _events.push_back("in " + b.Settings().Name); });
        bus.BuildingAreaLeave.Subscribe(
            [this](Building& b, Fighter&) { _events.push_back("out " + b.Settings().Name); });
    }
    void TearDown() override { _context.LevelController.Unload(); }

    // A fighter's collider as fighter movement makes it: tagged, on the fighters' layer.
    platform::ColliderId AddCollider(Fighter& fighter, glm::vec2 position) {
        platform::PhysicsWorld& world = _context.Resolve<BuildingAreasSystem>().World();
        platform::ColliderSettings settings;
        settings.pose.position = position;
        settings.layer = BuildingAreaFightersDetector::FighterLayer;
        settings.tag = world.InternTag(BuildingAreaFightersDetector::FighterTag);
        // The collider carries the fighter's address as a plain number, so the Fighter must stay
        // at that address for as long as the number is used.
        settings.userData = reinterpret_cast<std::uintptr_t>(&fighter);
        return world.AddCircle(0.2f, {0.0f, 0.0f}, settings);
    }

    void FixedStep() { _context.Step(1, platform::FrameLoopSettings{}.fixedDeltaTime); }

    battle_testing::BattleTestContext _context;
    std::unique_ptr<LevelInfo> _level;
    std::vector<std::string> _events;
};

TEST_F(BuildingAreaFightersDetectorTest, AFighterIsReportedOncePerStayAndLeavesWhenItMovesOut) {
    Fighter& fighter =
        _context.Spawner.Spawn(*_level->CurrentBuildings()[0], *_level->CurrentBuildings()[1], 1);
    platform::PhysicsWorld& world = _context.Resolve<BuildingAreasSystem>().World();
    platform::ColliderId collider = AddCollider(fighter, {0.1f, 0.0f});

    // The second step finds the fighter in the same place and must add nothing, as entering is
    // reported once per stay.
    FixedStep();
    FixedStep();
    // At 1.5 the fighter is between the two buildings: it has left b0 but not reached b1, so the
    // leave comes a step before the next entry.
    world.SetPosition(collider, {1.5f, 0.0f});
    FixedStep();
    world.SetPosition(collider, {3.0f, 0.0f});
    FixedStep();

    EXPECT_EQ(_events, (std::vector<std::string>{"in b0", "out b0", "in b1"}));
    world.Remove(collider);
}

TEST_F(BuildingAreaFightersDetectorTest, ADespawnInsideOrADeactivationLeavesOnce) {
    auto buildings = _level->CurrentBuildings();
    Fighter& first = _context.Spawner.Spawn(*buildings[0], *buildings[1], 1);
    Fighter& second = _context.Spawner.Spawn(*buildings[0], *buildings[1], 1);
    platform::ColliderId a = AddCollider(first, {3.0f, 0.0f});
    platform::ColliderId b = AddCollider(second, {3.1f, 0.0f});
    FixedStep();
    // Both fighters have just entered b1; dropping those entries leaves only the departures to
    // compare.
    _events.clear();

    // The first fighter leaves by despawning, and its collider is then removed as well. The step
    // after that would bring a second "out b1" if both were reported.
    _context.Spawner.Despawn(first);
    _context.Resolve<BuildingAreasSystem>().World().Remove(a);
    FixedStep();
    // Switching the building off is the other way to end a stay, here for the second fighter,
    // whose collider does not move.
    buildings[1]->SetActiveState(false);
    FixedStep();

    EXPECT_EQ(_events, (std::vector<std::string>{"out b1", "out b1"}));
    // An empty list matters as much as the events: a fighter left in it would still count as
    // inside.
    EXPECT_TRUE(_context.Resolve<BuildingAreasSystem>().Detectors()[1]->DetectedFighters().empty());
    _context.Resolve<BuildingAreasSystem>().World().Remove(b);
}

}  // namespace
}  // namespace brevok::Gameplays
