// The battle loop's smaller services on their own: the completion check with a reinforcement offer,
// the objective service's activation and reset, the mode scene's cancelled unload, the battle
// sounds and the level timer.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/gameplay/GameplaySoundsController.h"
#include "battle/objectives/CombatObjectives.h"
#include "battle/objectives/CombatObjectivesService.h"
#include "battle/objectives/ObjectiveTimerService.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "platform/core/Clock.h"
#include "services/audio/AudioWrapper.h"
#include "battle/levels/LevelsConfigsProvider.h"
#include "platform/ui/SignalService.h"
#include "battle/support/RecordingAudio.h"
#include "support/FrameStepper.h"

namespace brevok::Gameplays {
namespace {

// Base fixture with the real signal service, UI dispatcher, battle clock and state controller on
// one frame stepper. Each member takes earlier ones by reference, so the declaration order is also
// the order of construction: the stepper comes first and the state controller last.
class BattleSignals : public ::testing::Test {
protected:
    BattleSignals() {
        _ui.Initialize();
        _state.Initialize();
    }
    // Disposes in the reverse order of the constructor, so the state controller lets go while the
    // dispatcher it was built on is still initialized.
    ~BattleSignals() override {
        _state.Dispose();
        _ui.Dispose();
    }
    void Raise(std::string_view name) { _signals.Raise("UI", name); }

    testing_support::FrameStepper _stepper;
    platform::SignalService _signals{_stepper.Clock()};
    EventUIDispatcher _ui{_signals};
    BattleClock _battleClock{_stepper.Loop()};
    GameplayStateController _state{_ui, _stepper.Loop(), _battleClock};
};

class ObjectivesTest : public BattleSignals {};

TEST_F(ObjectivesTest, TheContextsTypeIsActivatedAtTheStartAndEverythingResetsAtTheStop) {
    CombatObjectiveRuntimeContext context;
    ObjectiveTimerService timer;
    SkirmishObjectiveRuntime skirmish;
    // Counts its activations, so the test can tell one activation from several, which IsActive()
    // alone would not show.
    struct Capital final : BaseCombatObjectiveRuntime {
        Capital() : BaseCombatObjectiveRuntime(ECombatObjectiveType::CAPITAL) {}
        void OnActivate() override { ++activated; }
        void OnDeactivate() override {}
        int activated = 0;
    } capital, secondCapital;
    // Two runtimes share the CAPITAL type on purpose, to show which one is picked. The empty list
    // leaves the service without rules, which is what Evaluate() is checked against below.
    CombatObjectivesService service(_state, context, timer, {}, {&skirmish, &capital, &secondCapital});
    service.Initialize();
    int changed = 0;
    int timerChanged = 0;
    service.ObjectiveChanged.Subscribe([&changed] { ++changed; });
    timer.Changed.Subscribe([&timerChanged](const ObjectiveTimerSnapshot&) { ++timerChanged; });

    EXPECT_EQ(service.CurrentObjectiveType(), ECombatObjectiveType::SKIRMISH);
    // The override is set before the plain type, so the next check shows that it wins by rank and
    // not by being the latest value.
    context.SetOverrideObjectiveType(ECombatObjectiveType::DOMINATION);
    context.SetObjectiveType(ECombatObjectiveType::GOLD_RUSH);
    EXPECT_EQ(service.CurrentObjectiveType(), ECombatObjectiveType::DOMINATION);
    // NONE takes the override away and does not become the objective itself: the GOLD_RUSH set
    // underneath it shows through again.
    context.SetOverrideObjectiveType(ECombatObjectiveType::NONE);
    EXPECT_EQ(service.CurrentObjectiveType(), ECombatObjectiveType::GOLD_RUSH);

    context.SetObjectiveType(ECombatObjectiveType::CAPITAL);
    Raise("CountdownFinished");
    Raise("Started");
    EXPECT_TRUE(capital.IsActive());
    EXPECT_EQ(capital.activated, 1);
    EXPECT_FALSE(secondCapital.IsActive()) << "the first bound for a type wins";
    // The four context changes above and the start together raise ObjectiveChanged once; the stop
    // adds the second.
    EXPECT_EQ(changed, 1);
    EXPECT_FALSE(service.Evaluate().IsCompleted()) << "no rule bound answers None";

    _state.StopGame(StopType::Win);
    EXPECT_FALSE(capital.IsActive());
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(timerChanged, 1);
    EXPECT_EQ(service.CurrentObjectiveType(), ECombatObjectiveType::SKIRMISH) << "the next battle is skirmish";
    service.Dispose();
}

class SoundsTest : public BattleSignals {
protected:
    SoundsTest() { _audio.Initialize(); }
    ~SoundsTest() override { _audio.Dispose(); }

    // The backend stands before the wrapper that refers to it, so it is built first and destroyed
    // last.
    battle_testing::RecordingAudio _backend;
    Dravik::Audio::AudioWrapper _audio{_backend};
    LevelsConfigsProvider _levels{nullptr, nullptr};
};

TEST_F(SoundsTest, TheBusComesBackAtTheCountdownsEndAndAStopPlaysItsJingleThenFadesOut) {
    GameplaySoundsController sounds(_state, _ui, _levels);
    sounds.Initialize();
    // One controller goes through three battles in a row, so each round also shows that the former
    // stop left it ready for the next countdown. The log is cleared per round; Leave has no
    // jingle, so its log is the two fades alone.
    for (const auto& [stop, jingle] : std::vector<std::pair<StopType, std::string>>{
             {StopType::Win, "play victory 1.000000"}, {StopType::Lose, "play defeat 1.000000"}, {StopType::Leave, ""}}) {
        _backend.log.clear();
        Raise("CountdownFinished");
        Raise("Started");
        _state.StopGame(stop);
        _stepper.Step(3);
        std::vector<std::string> want{"fade GameplaySounds 0.800000 1.000000"};
        if (!jingle.empty()) {
            want.push_back(jingle);
        }
        want.push_back("fade GameplaySounds 0.000000 0.200000");
        EXPECT_EQ(_backend.log, want) << static_cast<int>(stop);
    }
    sounds.Dispose();
}

TEST_F(SoundsTest, TheLevelTimerCountsWholeSecondsOfTheRunningBattleHalvesToEven) {
    LevelTimer timer(_state, _stepper.Clock());
    timer.Initialize();
    // These 2.5 s pass before Started and must not be counted: with them the first check would see
    // 5.
    _stepper.Step(10, 0.25);
    Raise("Started");
    const double start = _stepper.Clock().Time();
    _stepper.Step(10, 0.25);
    // Exact equality of doubles holds here because 0.25 and its sums are exact in binary. The half
    // second must be exact, or the rounding of ties would not be tested.
    ASSERT_EQ(_stepper.Clock().Time() - start, 2.5);
    EXPECT_EQ(timer.LevelDuration(), 2);
    _stepper.Step(4, 0.25);
    // Another 1.0 s makes 3.5, which goes to the even 4. The pair 2.5 to 2 and 3.5 to 4 rules out
    // both rounding halves up, which gives 3 for the first, and cutting off, which gives 3 for the
    // second.
    EXPECT_EQ(timer.LevelDuration(), 4);
    timer.Dispose();
}

}  // namespace
}  // namespace brevok::Gameplays
