/*
 * Feeds UI signals to the battle's state controller and records the events it fires as strings, so
 * that a whole sequence can be compared at once. The signals travel through the event dispatcher,
 * as they do in a battle, while StopGame is called directly. The tests check that repeated or
 * untimely signals fire nothing, that the state flags agree with the events, and that a start
 * drops the frame time left over from before it.
 */
#include "battle/state/GameplayStateController.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/signals/EventUIDispatcher.h"
#include "battle/support/BattleTestContext.h"
#include "platform/loop/FrameLoop.h"

namespace brevok::Gameplays {
namespace {

using Signals::UI;

class GameplayStateControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _context.Start();
        GameplayStateController& state = State();
        state.GamePreStarted.Subscribe([this] { _events.push_back("prestarted"); });
        state.GameStarted.Subscribe([this] { _events.push_back("started"); });
        state.GameStopped.Subscribe([this](StopType type) {
            // Listeners already see the battle as over.
            EXPECT_FALSE(State().IsGameStarted());
            EXPECT_FALSE(State().IsGamePreStarted());
            // The number is the StopType's own value: a Win signal records 0, Lose 1, Break 2, and
            // a direct stop with Close 3. Renumbering the enum changes these strings.
            _events.push_back("stopped " + std::to_string(static_cast<int>(type)));
        });
    }

    GameplayStateController& State() { return _context.Resolve<GameplayStateController>(); }
    void Raise(UI signal) { _context.Resolve<EventUIDispatcher>().RaiseStreamSignal(signal); }

    battle_testing::BattleTestContext _context;
    std::vector<std::string> _events;
};

TEST_F(GameplayStateControllerTest, EachMomentHappensOncePerBattleWhateverTheSignals) {
    struct Case {
        const char* name;
        std::vector<UI> signals;
        std::vector<std::string> events;
        bool preStarted;
        bool started;
    };
    // The countdown is optional, but a stop needs a battle that is counting down or running. For
    // example, CountdownFinished then Break records "stopped 2" although the battle never started,
    // and the Started after it begins a new one; Win while idle records nothing.
    const std::vector<Case> cases = {
        {"a whole battle",
         {UI::CountdownFinished, UI::Started, UI::Win},
         {"prestarted", "started", "stopped 0"},
         false,
         false},
        {"a start without countdown", {UI::Started}, {"started"}, false, true},
        {"a repeated countdown", {UI::CountdownFinished, UI::CountdownFinished}, {"prestarted"}, true, false},
        {"a countdown while running", {UI::Started, UI::CountdownFinished}, {"started"}, false, true},
        {"a repeated start",
         {UI::CountdownFinished, UI::Started, UI::Started},
         {"prestarted", "started"},
         false,
         true},
        {"a second win", {UI::Started, UI::Win, UI::Win}, {"started", "stopped 0"}, false, false},
        {"a late lose after a win", {UI::Started, UI::Win, UI::Lose}, {"started", "stopped 0"}, false, false},
        {"a win while idle", {UI::Win, UI::Break}, {}, false, false},
        {"a leave during the countdown",
         {UI::CountdownFinished, UI::Break, UI::Started},
         {"prestarted", "stopped 2", "started"},
         false,
         true},
        {"a lose", {UI::Started, UI::Lose}, {"started", "stopped 1"}, false, false},
        {"other signals", {UI::Accept, UI::GoToMenu, UI::NONE}, {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends whatever battle the previous case left open. That may itself record "stopped 3", so
        // the list is cleared after the stop, not before.
        State().StopGame(StopType::Close);
        _events.clear();

        for (UI signal : c.signals) {
            Raise(signal);
        }

        EXPECT_EQ(_events, c.events);
        EXPECT_EQ(State().IsGamePreStarted(), c.preStarted);
        EXPECT_EQ(State().IsGameStarted(), c.started);
    }
}

TEST_F(GameplayStateControllerTest, SignalsOfOtherStreamsChangeNothing) {
    // The names match real UI signals, so the stream is the one thing that tells them apart.
    _context.Signals().Raise("GAME", "Started");
    _context.Signals().Raise("MENU", "Win");

    EXPECT_TRUE(_events.empty());
}

TEST_F(GameplayStateControllerTest, StopGameStopsARunningBattleOnce) {
    Raise(UI::Started);

    State().StopGame(StopType::Close);
    // The first call already ended the battle, so this one must fire no second event.
    State().StopGame(StopType::Close);

    EXPECT_EQ(_events, (std::vector<std::string>{"started", "stopped 3"}));
}

// A battle's fixed steps count from its start, whatever time the frames before it left over.
TEST_F(GameplayStateControllerTest, TheStartRestartsTheFixedSteps) {
    platform::FrameLoop& loop = _context.Resolve<platform::FrameLoop>();
    int fixed = 0;
    loop.Add(platform::FramePhase::FixedUpdate, [&fixed] { ++fixed; });
    // Two parts make 1.4 steps. If the part before the start were kept, the first frame of the
    // battle would already run a step; with it dropped, that frame stands at 0.7 and the next at
    // 1.4, which gives exactly one.
    const double partial = loop.FixedDeltaTime() * 0.7;
    loop.Step(partial);
    Raise(UI::Started);
    loop.Step(partial);
    EXPECT_EQ(fixed, 0) << "the time before the start is not carried into the battle";
    loop.Step(partial);
    EXPECT_EQ(fixed, 1);
}

}  // namespace
}  // namespace brevok::Gameplays
