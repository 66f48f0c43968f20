/*
 * Checks which fighters the areas system counts as inside which buildings, and the order in which
 * it reports changes. Play sets up three buildings in a row and records the bus events, Place adds
 * a fighter, and AreasStep runs the areas phase by itself. Most tests move fighters by hand
 * between such steps and take the events after each one. The last test instead steps the whole
 * battle and lets a fighter walk its path.
 */
#include "battle/areas/BuildingAreasSystem.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/areas/BuildingAreaFightersDetector.h"
#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/support/FighterBattle.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;

// Areas of radius 0.5 (the default collider radius at scale 1); fighters of radius 0.2.
class BuildingAreasSystemTest : public ::testing::Test {
protected:
    // Three buildings spacing apart on the x axis: b1 the player's, b2 and b3 neutral.
    void Play(float spacing) {
        // The first building is at x = 0, so a spacing of 6 puts the others at 6 and 12, and a
        // spacing of 1 puts them at 1 and 2, where neighbouring areas overlap.
        _battle.Play({{PlayerType::Player, 10}, {PlayerType::Neutral, 10}, {PlayerType::Neutral, 10}}, spacing);
        auto& bus = _battle.Context.Resolve<BuildingsEventsBus>();
        _subscriptions.Add(bus.BuildingAreaInvaded, [this](Building& building, Fighter& fighter) {
            _events.push_back("in " + building.Settings().Name + Name(fighter));
        });
        _subscriptions.Add(bus.BuildingAreaLeave, [this](Building& building, Fighter& fighter) {
            _events.push_back("out " + building.Settings().Name + Name(fighter));
        });
    }
    // A fighter of the player's standing at position, on a lane far away.
    Fighter& Place(glm::vec2 position) {
        const glm::vec2 path[] = {position, position + glm::vec2{0.0f, 1000.0f}};
        Fighter& fighter = *Spawner()
                                .Spawn(PlayerType::Player, position, 0.0f, &_battle.At(0), &_battle.At(1), path, 1)
                                .TheFighter;
        _names.push_back(&fighter);
        return fighter;
    }
    // The areas phase alone, so placed fighters stay where they were put.
    void AreasStep() { Areas().Step(); }
    BuildingAreasSystem& Areas() { return _battle.Context.Resolve<BuildingAreasSystem>(); }
    FightersSpawner& Spawner() { return _battle.Context.Resolve<FightersSpawner>(); }
    // Empties the list as it returns it, so each check sees only what happened since the one
    // before.
    std::vector<std::string> TakeEvents() { return std::exchange(_events, {}); }

    // Fighters are told apart by the order they were placed in, when there is more than one.
    std::string Name(const Fighter& fighter) const {
        // The size test in the condition leaves the name empty while at most one fighter has been
        // placed; from the second on they are " f1", " f2" and so forth.
        for (std::size_t i = 0; i < _names.size() && _names.size() > 1; ++i) {
            if (_names[i] == &fighter) {
                return " f" + std::to_string(i + 1);
            }
        }
        return "";
    }

    battle_testing::FighterBattle _battle{false};
    // Declared after the battle and so destroyed before it, while the bus it subscribed to still
    // exists.
    platform::SubscriptionBag _subscriptions;
    std::vector<std::string> _events;
    std::vector<const Fighter*> _names;
};

TEST_F(BuildingAreasSystemTest, AFighterEntersOncePerStayAndLeavesWhenItMovesOut) {
    Play(6.0f);
    struct Case {
        glm::vec2 Position;
        std::vector<std::string> Events;
    };
    // Touching means a distance under 0.5 + 0.2 = 0.7. With b2 at x = 6, the position 5.4 is 0.6
    // away and enters, and (5.4, 0.1) is about 0.61 away and stays in. 9 is 3 away from both b2
    // and b3, so it leaves one without entering the other.
    const Case cases[] = {
        {{0.1f, 0.0f}, {"in b1"}},
        {{0.3f, 0.4f}, {}},
        // 0.5 + 0.2 from the centre the circles still touch.
        {{0.69f, 0.0f}, {}},
        {{3.0f, 0.0f}, {"out b1"}},
        {{5.4f, 0.0f}, {"in b2"}},
        {{5.4f, 0.1f}, {}},
        {{9.0f, 0.0f}, {"out b2"}},
    };
    Fighter& fighter = Place({50.0f, 50.0f});
    AreasStep();
    for (const Case& c : cases) {
        fighter.SetPositionAndRotation(c.Position, 0.0f);
        AreasStep();
        EXPECT_EQ(TakeEvents(), c.Events) << c.Position.x << ", " << c.Position.y;
    }
}

TEST_F(BuildingAreasSystemTest, OverlappingAreasAreEnteredInBuildingOrderAndFightersInRowOrder) {
    Play(1.0f);
    Fighter& first = Place({50.0f, 50.0f});
    Fighter& second = Place({50.0f, 50.0f});
    AreasStep();

    // The second fighter is moved first on purpose: the events still list f1 before f2, so their
    // order comes from the rows and not from the moves.
    second.SetPositionAndRotation({0.5f, 0.0f}, 0.0f);
    first.SetPositionAndRotation({1.5f, 0.0f}, 0.0f);
    AreasStep();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"in b2 f1", "in b3 f1", "in b1 f2", "in b2 f2"}));
    // Bit i stands for building i. At x = 0.5 the fighter is 0.5 from both b1 and b2 but 1.5 from
    // b3, so the two lowest bits are set.
    EXPECT_EQ(Areas().AreasOf(second), 0b011u);
    EXPECT_EQ(Areas().Detectors()[1]->FightersInside(), 2);

    // 1.6 is 0.6 from b2 and 0.4 from b3, so the fighter stays in b2, which reports nothing, while
    // it leaves b1 and enters b3.
    second.SetPositionAndRotation({1.6f, 0.0f}, 0.0f);
    AreasStep();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"out b1 f2", "in b3 f2"}));
}

TEST_F(BuildingAreasSystemTest, LeavingPlayOrADeactivatedBuildingLeavesOnce) {
    Play(1.0f);
    // This fighter is in b1 and b2; the next one, at x = 1, is a full 1.0 from b1 and b3 and so
    // only in b2.
    Fighter& first = Place({0.5f, 0.0f});
    Place({1.0f, 0.0f});
    AreasStep();
    TakeEvents();

    // The leave events are due during the call itself, with no areas step in between, and so are
    // those of the deactivation below.
    Spawner().DespawnFighter(first);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"out b1 f1", "out b2 f1"}));
    _battle.At(1).SetActiveState(false);
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"out b2 f2"}));
    // The step that follows must not report the same departures again.
    AreasStep();
    EXPECT_EQ(TakeEvents(), std::vector<std::string>{});
    EXPECT_EQ(Areas().Detectors()[1]->FightersInside(), 0);
    EXPECT_EQ(Areas().AreasOf(first), 0u);

    // The second fighter has been standing there all along, so once the building is active again
    // it counts as a new stay.
    _battle.At(1).SetActiveState(true);
    AreasStep();
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"in b2 f2"}));
}

TEST_F(BuildingAreasSystemTest, AFighterThatLeavesPlayOnEnteringEntersNoFurtherArea) {
    Play(1.0f);
    Fighter& fighter = Place({0.5f, 0.0f});
    // Added after the fixture's own handler and run while the areas are being stepped. The fighter
    // overlaps b1 and b2, but it is despawned during its entry into b1, so b2 must not report it.
    _subscriptions.Add(_battle.Context.Resolve<BuildingsEventsBus>().BuildingAreaInvaded,
                       [this](Building&, Fighter& entered) { Spawner().DespawnFighter(entered); });

    AreasStep();
    // A second step would show the fighter entering again if any trace of it had stayed in the
    // system.
    AreasStep();

    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"in b1", "out b1"}));
    EXPECT_EQ(Areas().AreasOf(fighter), 0u);
}

TEST_F(BuildingAreasSystemTest, AMovingFighterEntersAndLeavesAreasInBattleSteps) {
    Play(6.0f);
    // From the player's building to the second one, then away to the north.
    const glm::vec2 path[] = {{0.0f, 0.0f}, {6.0f, 0.0f}, {6.0f, 1000.0f}};
    Spawner().Spawn(PlayerType::Player, path[0], 0.0f, &_battle.At(0), &_battle.At(1), path, 1);

    // Stops at the fourth event. The limit of 60 * 60 = 3600 steps keeps a fighter that gets stuck
    // from hanging the test, which then fails at the comparison below.
    for (int frame = 0; frame < 60 * 60 && _events.size() < 4; ++frame) {
        _battle.Context.Step();
    }

    EXPECT_EQ(_events, (std::vector<std::string>{"in b1", "out b1", "in b2", "out b2"}));
}

}  // namespace
}  // namespace brevok::Gameplays
