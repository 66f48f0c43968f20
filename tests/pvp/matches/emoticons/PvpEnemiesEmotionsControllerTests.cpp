// The bots' reactions to the battle's moments: who rolls which situation, and that the player and
// neutral buildings never bring one.
#include "pvp/matches/emoticons/PvpEnemiesEmotionsController.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "battle/forces/ForcesBalance.h"
#include "battle/modes/GameplayConfig.h"
#include "battle/modes/GameplayConfigProvider.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle/support/BattleFakes.h"
#include "platform/core/Clock.h"
#include "platform/loop/FrameLoop.h"
#include "platform/ui/SignalService.h"
#include "pvp/matches/database/PvpActiveEnemiesStatesHandler.h"
#include "pvp/matches/emoticons/PvpEmoticonsController.h"
#include "pvp/matches/emoticons/PvpEnemiesEmotionsConfig.h"
#include "pvp/matches/random/PvpRandom.h"

namespace brevok::Pvp::Enemies {
namespace {

using app::PlayerType;
using Emoticons::EPvpEmoji;

// Every situation always passes and has one emoji of its own, so a reaction names its situation.
Emoticons::PvpEnemiesEmotionsConfig Certain() {
    // A probability of 1 lets every roll through and a single emoji leaves the pick no choice.
    // HAPPY therefore means a building gained, SAD one lost, LIKE a knockout made and ANGRY the
    // bot's own end.
    Emoticons::PvpEnemiesEmotionsConfig config;
    config._gainBaseConfig = {1.0f, {{EPvpEmoji::HAPPY, 1.0f}}};
    config._loseBaseConfig = {1.0f, {{EPvpEmoji::SAD, 1.0f}}};
    config._killEnemyConfig = {1.0f, {{EPvpEmoji::LIKE, 1.0f}}};
    config._dieConfig = {1.0f, {{EPvpEmoji::ANGRY, 1.0f}}};
    return config;
}

// The tests raise the events of _states by hand, with no battle running. The controller hears
// them, rolls its config on _random and sends the emoji through _emoticons, whose Received event
// fills _received with who reacted and how. Since the generator is shared with the controller, its
// state also tells how many rolls were made.
class PvpEnemiesEmotionsControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The controller has to be initialized before a test raises an event, since this is where
        // it starts to listen.
        _controller.Initialize();
        _emoticons.Received.Subscribe(
            [this](PlayerType owner, EPvpEmoji emoji) { _received.emplace_back(owner, emoji); });
    }
    // One test disposes the controller itself, so Dispose has to cope with being called a second
    // time here.
    void TearDown() override { _controller.Dispose(); }

    platform::Clock _clock;
    // Members are built from top to bottom and many take references to earlier ones, so the
    // controller stays below its config, emoticons, states and generator.
    platform::FrameLoop _loop{_clock};
    platform::SignalService _signals{_clock};
    Gameplays::EventUIDispatcher _ui{_signals};
    Gameplays::BattleClock _battleClock{_loop};
    Gameplays::GameplayStateController _state{_ui, _loop, _battleClock};
    Gameplays::GameplayConfig _gameplayConfig;
    Gameplays::GameplayConfigProvider _gameplay{_gameplayConfig, nullptr};
    Gameplays::ForcesBalance _forces{_state, _gameplay, nullptr, nullptr};
    battle_testing::FakeLevelController _levels;
    PvpActiveEnemiesStatesHandler _states{_levels, _forces};
    Emoticons::PvpEmoticonsConfig _pictures;
    Emoticons::PvpEmoticonsController _emoticons{_pictures};
    Emoticons::PvpEnemiesEmotionsConfig _config = Certain();
    // A fixed start makes each run draw the same numbers.
    PvpRandom _random = PvpRandom::FromTicks(7);
    PvpEnemiesEmotionsController _controller{_config, _emoticons, _states, _random};
    std::vector<std::pair<PlayerType, EPvpEmoji>> _received;
};

TEST_F(PvpEnemiesEmotionsControllerTest, EachMomentBringsTheBotsReactionsAndNeverThePlayers) {
    using Moment = void (*)(PvpActiveEnemiesStatesHandler&);
    // A plain function pointer is enough, because the lambdas in the table capture nothing and get
    // the handler as their argument.
    struct Case {
        const char* name;
        Moment moment;
        std::vector<std::pair<PlayerType, EPvpEmoji>> reactions;
    };
    // BuildingCaptured passes the new owner first and the old one second, and Killed passes the
    // one who struck first. When two bots are involved, the one who gained reacts before the one
    // who lost. A bot that is knocked out does not react to Killed: its ANGRY comes with Died.
    const Case cases[] = {
        {"a bot takes a neutral building",
         [](PvpActiveEnemiesStatesHandler& s) { s.BuildingCaptured.Invoke(PlayerType::Second, PlayerType::Neutral); },
         {}},
        {"a bot takes the player's building",
         [](PvpActiveEnemiesStatesHandler& s) { s.BuildingCaptured.Invoke(PlayerType::Second, PlayerType::Player); },
         {{PlayerType::Second, EPvpEmoji::HAPPY}}},
        {"the player takes a bot's building",
         [](PvpActiveEnemiesStatesHandler& s) { s.BuildingCaptured.Invoke(PlayerType::Player, PlayerType::Third); },
         {{PlayerType::Third, EPvpEmoji::SAD}}},
        {"a bot takes another bot's building",
         [](PvpActiveEnemiesStatesHandler& s) { s.BuildingCaptured.Invoke(PlayerType::Second, PlayerType::Third); },
         {{PlayerType::Second, EPvpEmoji::HAPPY}, {PlayerType::Third, EPvpEmoji::SAD}}},
        {"a bot knocks the player out",
         [](PvpActiveEnemiesStatesHandler& s) { s.Killed.Invoke(PlayerType::Fourth, PlayerType::Player); },
         {{PlayerType::Fourth, EPvpEmoji::LIKE}}},
        {"the player knocks a bot out",
         [](PvpActiveEnemiesStatesHandler& s) { s.Killed.Invoke(PlayerType::Player, PlayerType::Second); },
         {}},
        {"a bot is eliminated",
         [](PvpActiveEnemiesStatesHandler& s) { s.Died.Invoke(PlayerType::Third); },
         {{PlayerType::Third, EPvpEmoji::ANGRY}}},
        {"the player is eliminated",
         [](PvpActiveEnemiesStatesHandler& s) { s.Died.Invoke(PlayerType::Player); },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases run on one controller, so the reactions of the case before have to be cleared.
        _received.clear();
        // The generator runs on from case to case, so the copy is taken anew right before each
        // moment.
        PvpRandom expected = _random;

        c.moment(_states);

        // Comparing the whole list checks the order and that nobody else reacted, the player
        // included.
        EXPECT_EQ(_received, c.reactions);
        // Every reaction rolled its chance and its pick on the shared generator, and nothing else.
        for (std::size_t i = 0; i < 2 * c.reactions.size(); ++i) {
            // Two steps for each reaction: a bot taking another bot's building brings two
            // reactions and so four steps, while a silent moment must leave the generator where it
            // was.
            expected.NextRaw();
        }
        EXPECT_EQ(_random.State(), expected.State());
    }
}

TEST_F(PvpEnemiesEmotionsControllerTest, AfterDisposeTheMomentsBringNothing) {
    _controller.Dispose();

    // On a listening controller these two events would bring three reactions: HAPPY from Second,
    // then SAD and ANGRY from Third.
    _states.BuildingCaptured.Invoke(PlayerType::Second, PlayerType::Third);
    _states.Died.Invoke(PlayerType::Third);

    EXPECT_TRUE(_received.empty());
}

}  // namespace
}  // namespace brevok::Pvp::Enemies
