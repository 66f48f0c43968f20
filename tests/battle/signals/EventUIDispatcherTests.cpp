/*
 * Checks the bridge between typed signals and the text-based signal stream, in both directions.
 * Raising an enum value sends its stream name and member name as two strings, at once or after a
 * number of frames, and a token can cancel the wait. In the other direction, text signals of the
 * UI stream come back to subscribers as enum values.
 */
#include "battle/signals/EventUIDispatcher.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/support/BattleTestContext.h"
#include "platform/async/CancellationTokenSource.h"

namespace brevok::Gameplays {
namespace {

class EventUIDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override {
        _context.Start();
        _context.Signals().Subscribe("GAME", "BATTLE", [this] { _sent.push_back("GAME/BATTLE"); });
        // The text must equal the enum member letter for letter, so the spelling here has to
        // change together with the member.
        _context.Signals().Subscribe("UI", "StartGameRequsted",
                                     [this] { _sent.push_back("UI/StartGameRequsted"); });
    }

    EventUIDispatcher& Dispatcher() { return _context.Resolve<EventUIDispatcher>(); }

    battle_testing::BattleTestContext _context;
    std::vector<std::string> _sent;
};

TEST_F(EventUIDispatcherTest, ASignalIsItsStreamAndMemberName) {
    Dispatcher().RaiseStreamSignal(Signals::GAME::BATTLE);
    // A delay of 0 sends within the call: no frame is stepped before the check below.
    Dispatcher().RaiseStreamSignal(Signals::UI::StartGameRequsted, 0);

    EXPECT_EQ(_sent, (std::vector<std::string>{"GAME/BATTLE", "UI/StartGameRequsted"}));
}

TEST_F(EventUIDispatcherTest, ADelayedSignalWaitsItsFramesAndACancelDropsIt) {
    platform::CancellationTokenSource source;
    Dispatcher().RaiseStreamSignal(Signals::GAME::BATTLE, 2);
    Dispatcher().RaiseStreamSignal(Signals::UI::StartGameRequsted, 2, source.Token());

    _context.Step(1);
    EXPECT_TRUE(_sent.empty());
    // Cancelled after one of the two frames, while both signals are still waiting. Only the one
    // raised with the token is dropped.
    source.Cancel();
    _context.Step(2);

    EXPECT_EQ(_sent, std::vector<std::string>{"GAME/BATTLE"});
}

TEST_F(EventUIDispatcherTest, OnlyTheUIStreamIsRelayed) {
    std::vector<Signals::UI> relayed;
    Dispatcher().SignalRaised.Subscribe([&](Signals::UI signal) { relayed.push_back(signal); });

    // Three signals, one relayed: the second has a known name but the wrong stream, and the third
    // has the right stream but a name with no enum member.
    _context.Signals().Raise("UI", "Win");
    _context.Signals().Raise("GAME", "Win");
    _context.Signals().Raise("UI", "Unknown");

    EXPECT_EQ(relayed, std::vector<Signals::UI>{Signals::UI::Win});
}

}  // namespace
}  // namespace brevok::Gameplays
