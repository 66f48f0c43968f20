/*
 * Drives single buildings through owner changes, activation, population loss, targeting, capture
 * and effect switches. A building raises its own events and the bus events at once, but records
 * looks and sounds in a shared BattleStepEvents queue. Dispatching that queue hands them to the
 * recording view and to the feedback that plays sounds. Tests therefore act first, check that the
 * recorders are still empty where it matters, dispatch, and then compare the recorded calls.
 */
#include "battle/buildings/Building.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/events/BuildingsEventsBus.h"
#include "battle/gameplay/BattleStepFeedback.h"
#include "battle/stats/StatsController.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/support/BattleTestContext.h"
#include "battle/support/RecordingAudio.h"
#include "battle/support/RecordingBuildingView.h"
#include "battle/views/IBuildingView.h"
#include "services/audio/AudioWrapper.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;

using battle_testing::RecordingAudio;
using battle_testing::RecordingBuildingView;

class BuildingTest : public ::testing::Test {
protected:
    // The context starts first because Make resolves the stats controller and the event bus from
    // it. The view is subscribed to the same queue as the feedback, so one Dispatch feeds both.
    void SetUp() override {
        _context.Start();
        _audio.Initialize();
        _feedback.Initialize();
        _looks.Handed.Subscribe([this](std::span<const BattleStepEvent> events) {
            for (const BattleStepEvent& event : events) {
                IBuildingView::Play(_view, event);
            }
        });
    }
    // Undoes the set-up in reverse, the feedback before the audio it plays through.
    void TearDown() override {
        _feedback.Dispose();
        _audio.Dispose();
    }

    // Returns a started building whose start-up looks have already been dispatched and wiped from
    // the view, so a test sees just the calls it causes itself. The audio log is not wiped here.
    // Earlier buildings stay alive, and the returned reference stays valid when the vector grows
    // because the building is held by pointer.
    Building& Make(PlayerType owner, int population = 3) {
        BuildingSettings settings;
        settings.StartOwner = owner;
        settings.PopulationStats.IsOverride = true;
        settings.PopulationStats.Override = {0.0f, population, 50};
        _buildings.push_back(std::make_unique<Building>(settings, _context.Resolve<StatsController>(),
                                                        _context.Resolve<BuildingsEventsBus>(),
                                                        _context.BattleTime(), nullptr, &_looks));
        _buildings.back()->Start();
        _looks.Dispatch();
        _view.calls.clear();
        return *_buildings.back();
    }

    // A fighter of owner, as the capture service hands it over.
    Fighter& FighterOf(PlayerType owner) {
        // The one fighter is reused, so a second call changes the owner of the fighter returned
        // before.
        const glm::vec2 path[] = {{0.0f, 0.0f}};
        _fighter.Initialize(owner, 1, nullptr, path, nullptr);
        return _fighter;
    }

    battle_testing::BattleTestContext _context;
    RecordingAudio _backend;
    Dravik::Audio::AudioWrapper _audio{_backend};
    RecordingBuildingView _view;
    // The looks and sounds the buildings record reach the view and the audio only when handed out.
    BattleStepEvents _looks;
    BattleStepFeedback _feedback{_looks, nullptr};
    Fighter _fighter{0.2f};
    // Before the buildings: they still raise Cleared to the tests' listeners when destroyed.
    std::vector<std::string> _events;
    // Declared last and so destroyed first, while the queue, the bus and the context that the
    // buildings were given still exist.
    std::vector<std::unique_ptr<Building>> _buildings;
};

TEST_F(BuildingTest, TheSameOwnerAgainStillRunsTheWholeAssignment) {
    Building& building = Make(PlayerType::Player);
    // Leaves half a point of fractional damage, which the repeated assignment has to reset to 0.
    // Without it the last check would pass even if nothing had run.
    building.RemovePopulation(0.5f);
    std::vector<std::string>& events = _events;
    building.Cleared.Subscribe([&](IImpactable&) { events.push_back("cleared"); });
    building.OwnerChanged.Subscribe([&](Building&, PlayerType, PlayerType) { events.push_back("owner"); });
    _context.Resolve<BuildingsEventsBus>().BuildingOwnerChanged.Subscribe(
        [&](Building&, PlayerType, PlayerType) { events.push_back("bus"); });

    building.ChangeOwnerByOccupy(PlayerType::Player);

    // The order is part of the contract: users of the building are cleared first, then its own
    // listeners hear of the owner, and the bus comes last.
    EXPECT_EQ(events, (std::vector<std::string>{"cleared", "owner", "bus"}));
    EXPECT_EQ(building.GetPopulation().FractionalDamage(), 0.0f);
}

TEST_F(BuildingTest, DeactivatingALockedBuildingDoesNothing) {
    Building& building = Make(PlayerType::Player);
    // Done before the subscriptions so that switching the building on does not appear in the event
    // list.
    building.SetActiveState(true);
    std::vector<std::string>& events = _events;
    building.ActiveStateChanged.Subscribe(
        [&](Building&, bool active) { events.push_back(active ? "on" : "off"); });
    building.Cleared.Subscribe([&](IImpactable&) { events.push_back("cleared"); });

    building.SetLockedActiveState(true);
    building.SetActiveState(false);
    EXPECT_TRUE(events.empty());
    building.SetLockedActiveState(false);
    building.SetActiveState(false);

    EXPECT_EQ(events, (std::vector<std::string>{"off", "cleared"}));
    EXPECT_FALSE(building.GetPopulation().IsActive());
}

// Ten steps of 0.02 bring the battle time to 0.2, which tells a fresh stamp apart from the
// negative one a new building starts with. Removing 0 returns 0 and leaves the stamp negative.
// Asking for 5 out of 3 returns the 3 really taken, and the half point left from the fractional
// hit is dropped with them.
TEST_F(BuildingTest, RemovingPopulationStampsTheBlockOnlyWhenItTookSome) {
    Building& building = Make(PlayerType::Player, 3);
    _context.Step(10, 0.02);
    EXPECT_EQ(building.RemovePopulation(0), 0);
    EXPECT_LT(building.LastBlockTimestamp(), 0.0f);
    building.RemovePopulation(0.5f);

    EXPECT_EQ(building.RemovePopulation(5), 3);

    EXPECT_EQ(building.CurrentPopulation(), 0);
    EXPECT_EQ(building.GetPopulation().FractionalDamage(), 0.0f);
    EXPECT_FLOAT_EQ(building.LastBlockTimestamp(), 0.2f);
}

TEST_F(BuildingTest, TheAimUsesTheAlliedColourOnlyOnThePlayersBuilding) {
    struct Case {
        PlayerType owner;
        const char* call;
    };
    // Third and Neutral both get the enemy aim: the choice depends on whether the player owns the
    // building, not on whether anybody does. Being aimed at does not select the building, unlike
    // SelectAsSource.
    for (const Case& c : {Case{PlayerType::Player, "aim allied"}, Case{PlayerType::Neutral, "aim enemy"},
                          Case{PlayerType::Third, "aim enemy"}}) {
        Building& building = Make(c.owner);

        building.SelectAsTarget();
        EXPECT_TRUE(_view.calls.empty());
        _looks.Dispatch();

        EXPECT_EQ(_view.calls, std::vector<std::string>{c.call});
        EXPECT_FALSE(building.IsSelected());
    }
}

TEST_F(BuildingTest, ACaptureSoundsOnlyWhenThePlayerWinsOrLosesTheBuilding) {
    struct Case {
        PlayerType before;
        PlayerType attacker;
        bool sound;
    };
    for (const Case& c : {Case{PlayerType::Second, PlayerType::Third, false},
                          Case{PlayerType::Player, PlayerType::Second, true},
                          Case{PlayerType::Neutral, PlayerType::Player, true}}) {
        // Cleared before each case, so after the loop the log holds the sound of the last case
        // alone, and the final check can name it exactly.
        _backend.log.clear();
        Building& building = Make(c.before);
        // Selected beforehand to show that a capture drops the selection, also when no sound is
        // played.
        building.SelectAsSource();

        building.ApplyOccupyResult(FighterOf(c.attacker), c.before, true, true);
        EXPECT_TRUE(_backend.log.empty());
        _looks.Dispatch();

        EXPECT_EQ(_backend.log.size(), c.sound ? 1u : 0u);
        EXPECT_FALSE(building.IsSelected());
    }
    EXPECT_EQ(_backend.log, std::vector<std::string>{"play capture 1.000000"});
}

TEST_F(BuildingTest, EffectSwitchesReachTheViewWhenHandedOut) {
    Building& building = Make(PlayerType::Player);

    building.SetBuildingEffectActive(EBuildingEffectType::LEADER_INVINCIBILITY, true);
    building.SetBuildingEffectActive(EBuildingEffectType::LEADER_PRODUCTION_BOOST, true);
    building.SetBuildingEffectActive(EBuildingEffectType::LEADER_FREEZE, false);
    EXPECT_TRUE(_view.calls.empty());
    _looks.Dispatch();

    EXPECT_TRUE(building.IsInvincibilityActive());
    // The view receives the calls in the order of the switches, and one switch can cause more than
    // one call. A kind the building has no switch for, such as CARNAGE, throws instead of being
    // ignored.
    EXPECT_EQ(_view.calls,
              (std::vector<std::string>{"play 90", "boost on", "once 120", "mini shake off", "stop 140"}));
    EXPECT_THROW(building.SetBuildingEffectActive(EBuildingEffectType::CARNAGE, true), std::out_of_range);
}

}  // namespace
}  // namespace brevok::Gameplays
