/*
 * Drives a bot's decision loop frame by frame: the delays before the first search, the spacing of
 * later ones, and what happens when a search is slow, fails, is paused or is stopped. The loop
 * advances with Step on the test thread, while a search given to RunSearch executes on a worker,
 * so tests poll for a result and do not expect it on a fixed frame. OnSearch replaces the search,
 * Period sets the spacing, and the logic's lists record starts, results and seeds for the
 * assertions. Setup and SetLevelInfo come before Run.
 */
#include "bots/logic/BaseBotLogic.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "bots/configs/BaseBotPreset.h"
#include "bots/configs/BotBehaviourConfig.h"
#include "bots/random/BotsRandom.h"
#include "bots/support/TestBotLogic.h"
#include "platform/async/FrameAwaitables.h"
#include "support/LogCapture.h"

namespace {

using app::PlayerType;
using bots_testing::TestBotLogic;
using brevok::Bots::BaseBotPreset;
using brevok::Bots::BotBehaviourConfig;
using brevok::Bots::BotCalculationResult;
using brevok::Bots::BotCommand;
using brevok::Bots::BotSearchContext;

// Tolerances below are multiples of this step, because the loop can notice that a delay is over
// only when a frame is stepped.
constexpr double Frame = 1.0 / 60.0;

// A search that ends after seconds of scaled time on the main thread.
platform::Task<BotCalculationResult> TakesSeconds(double seconds, platform::CancellationToken token) {
    // No worker is involved, so the search length is exact to within a frame and the spacing tests
    // can assert times closely.
    co_await platform::Delay(seconds, platform::DelayType::Scaled, token);
    co_return BotCalculationResult{1.0f, BotCommand::WAIT};
}

class BaseBotLogicTest : public ::testing::Test {
protected:
    void SetUp() override {
        _battle.Play({{PlayerType::Second, 20, 1.0f, 40},
                      {PlayerType::Neutral, 6, 0.0f, 20},
                      {PlayerType::Player, 10, 1.0f, 30},
                      {PlayerType::Second, 8, 1.0f, 40}});
        _behaviour.SetBalance({1.0f, 1.0f}, {0.2f, 0.2f});
        _preset.Id = "test";
        // Both ends of the range are equal, so the random draw cannot change the wait. These 2 s
        // are part of the 3 s the first test expects.
        _preset._waitTimeBeforeFirstDecisions = {2.0f, 2.0f};
        _logic = std::make_unique<TestBotLogic>(_battle);
        _logic->Setup(_behaviour, _preset);
        _logic->SetLevelInfo(PlayerType::Second, _battle.CurrentStage());
    }
    // The logic was built on _battle and was handed _behaviour and _preset, so it is destroyed
    // while all three still exist.
    void TearDown() override { _logic.reset(); }

    // Steps frames until done. Past maxFrames a patient wait keeps stepping, with short sleeps, for up
    // to 20 s of wall time, since a worker search on a loaded machine can outlast any frame count; a
    // wait that checks how soon something happens is not patient.
    bool StepUntil(const std::function<bool()>& done, int maxFrames = 2000, bool patient = true) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The condition is checked before each step, so one that already holds costs no frame.
        // With maxFrames 120 and no patience there are 120 steps and 121 checks.
        for (int i = 0;; ++i) {
            if (done()) {
                return true;
            }
            if (i >= maxFrames) {
                // The deadline counts from the call, not from the moment the frames run out. The
                // default 2000 frames are about 33 s of game time.
                if (!patient || std::chrono::steady_clock::now() >= deadline) {
                    return false;
                }
                // The sleep gives the worker real time to run. The frame below is still stepped,
                // so game time keeps moving during a patient wait.
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
            _battle.Context.Step(1, Frame);
        }
    }
    [[nodiscard]] double Now() { return _battle.Context.Clock().Time(); }

    bots_testing::BotsBattle _battle;
    BotBehaviourConfig _behaviour;
    BaseBotPreset _preset;
    std::unique_ptr<TestBotLogic> _logic;
};

TEST_F(BaseBotLogicTest, WithoutADebutTheFirstCalculationStartsAfterTheStartAndFirstDecisionDelays) {
    const double start = Now();
    // A long period, so no second search follows however long the worker takes.
    _logic->Period = 100.0f;
    _logic->Run();

    ASSERT_TRUE(StepUntil([&] { return !_logic->Started.empty(); }));

    EXPECT_NEAR(_logic->Started[0] - start, 3.0, 2 * Frame);
    EXPECT_TRUE(_logic->IsReadyToReact());
    // The real worker search comes back with a command, raised on the main thread.
    ASSERT_TRUE(StepUntil([&] { return !_logic->Commands.empty(); }));
    // The progress flag must already be down once the command can be seen; otherwise a listener
    // would find the loop still busy.
    EXPECT_FALSE(_logic->IsCalculationInProgress());
}

TEST_F(BaseBotLogicTest, ASearchLongerThanThePeriodIsFollowedByTheNextWithoutAWait) {
    _logic->Period = 1.5f;
    _logic->OnSearch = [](std::shared_ptr<BotSearchContext>, platform::CancellationToken token) {
        return TakesSeconds(2.0, token);
    };
    _logic->Run();

    ASSERT_TRUE(StepUntil([&] { return _logic->Started.size() >= 3; }));

    ASSERT_GE(_logic->Raised.size(), 2u);
    // The search takes 2.0 s against a period of 1.5 s, so the next start is overdue when the
    // result arrives. A period counted from the end of the search would give 3.5 s here.
    EXPECT_NEAR(_logic->Started[1] - _logic->Started[0], 2.0, 3 * Frame);
    // At most one frame may pass between applying a result and the next start; the factor 1.01
    // only absorbs rounding.
    EXPECT_LE(_logic->Started[1] - _logic->Raised[0], Frame * 1.01);
    EXPECT_LE(_logic->Started[2] - _logic->Raised[1], Frame * 1.01);
}

TEST_F(BaseBotLogicTest, APeriodLongerThanTheSearchWaitsFromTheSearchesStart) {
    _logic->Period = 1.5f;
    _logic->OnSearch = [](std::shared_ptr<BotSearchContext>, platform::CancellationToken token) {
        return TakesSeconds(0.5, token);
    };
    _logic->Run();

    ASSERT_TRUE(StepUntil([&] { return _logic->Started.size() >= 2; }));

    // A 0.5 s search leaves 1.0 s of the period to wait. Counting from the end of the search would
    // give 2.0 s.
    EXPECT_NEAR(_logic->Started[1] - _logic->Started[0], 1.5, 2 * Frame);
}

TEST_F(BaseBotLogicTest, TimeScaleZeroFreezesTheWaitsButARunningSearchIsStillApplied) {
    // The worker's lambda holds its own share of the gate, so the flag stays valid even if the
    // test body returns early.
    auto gate = std::make_shared<std::atomic<bool>>(false);
    _logic->OnSearch = [gate](std::shared_ptr<BotSearchContext> context, platform::CancellationToken token) {
        return TestBotLogic::RunSearch(
            std::move(context),
            [gate](BotSearchContext& search) {
                while (!gate->load()) {
                    // Without this check a failed assertion before the gate opens would leave the
                    // worker spinning for good.
                    search.ThrowIfCancelled();
                    std::this_thread::yield();
                }
                return BotCalculationResult{1.0f, BotCommand::WAIT};
            },
            token);
    };
    _logic->Run();
    ASSERT_TRUE(StepUntil([&] { return !_logic->Started.empty(); }));

    // The clock is frozen before the gate opens, so the result can only arrive while scaled time
    // stands still.
    _battle.Context.Clock().SetTimeScale(0.0f);
    gate->store(true);
    ASSERT_TRUE(StepUntil([&] { return !_logic->Commands.empty(); }));
    // These 600 frames would be 10 s at normal scale, yet no second search may start.
    _battle.Context.Step(600, Frame);

    EXPECT_EQ(_logic->Started.size(), 1u);
    _battle.Context.Clock().SetTimeScale(1.0f);
    // The wait is not patient: the next search has to start within 120 frames, 2 s of scaled time.
    EXPECT_TRUE(StepUntil([&] { return _logic->Started.size() == 2; }, 120, false));
}

TEST_F(BaseBotLogicTest, StopDuringASearchRaisesNothingAndTheStaleSearchEndsAtItsNextCandidate) {
    auto visited = std::make_shared<std::atomic<int>>(0);
    auto ended = std::make_shared<std::atomic<bool>>(false);
    _logic->OnSearch = [visited, ended](std::shared_ptr<BotSearchContext> context,
                                        platform::CancellationToken token) {
        return TestBotLogic::RunSearch(
            std::move(context),
            [visited, ended](BotSearchContext& search) {
                // The loop below can be left only by the exception from ThrowIfCancelled.
                // Unwinding runs this destructor, so the flag means that the worker has really
                // left the search.
                struct Mark {
                    std::atomic<bool>& flag;
                    ~Mark() { flag.store(true); }
                } mark{*ended};
                // Candidates without end until the loop stops.
                while (true) {
                    search.ThrowIfCancelled();
                    visited->fetch_add(1);
                    std::this_thread::yield();
                }
                // Control never gets here, but this statement gives the lambda its return type;
                // without it the type would be deduced as void.
                return BotCalculationResult{};
            },
            token);
    };
    testing_support::LogCapture log;
    _logic->Run();
    // Stop must hit a search that is already looping. One cancelled before it began would never
    // create the mark, and ended would stay false.
    ASSERT_TRUE(StepUntil([&] { return visited->load() > 0; }));
    ASSERT_TRUE(_logic->IsCalculationInProgress());

    _logic->Stop();

    EXPECT_FALSE(_logic->IsCalculationInProgress());
    // The worker stops in its own time, so this polls wall time for about 2 s and steps no frames.
    for (int i = 0; i < 2000 && !ended->load(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(ended->load());
    // Two seconds of frames give a stale result every chance to come back to the main thread
    // before the absence of commands is checked.
    _battle.Context.Step(120, Frame);
    EXPECT_TRUE(_logic->Commands.empty());
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "calculation time"), 0);
}

TEST_F(BaseBotLogicTest, AFailedSearchRaisesNothingAndTheLoopGoesOn) {
    _logic->Period = 0.5f;
    // The inner lambda only throws, so it has to name its return type.
    _logic->OnSearch = [](std::shared_ptr<BotSearchContext> context, platform::CancellationToken token) {
        return TestBotLogic::RunSearch(
            std::move(context),
            [](BotSearchContext&) -> BotCalculationResult { throw std::runtime_error("search broke"); },
            token);
    };
    testing_support::LogCapture log;
    _logic->Run();

    // A third start means that the loop has outlived two failures.
    ASSERT_TRUE(StepUntil([&] { return _logic->Started.size() >= 3; }));

    EXPECT_TRUE(_logic->Commands.empty());
}

TEST(BaseBotLogicBudgetTest, ASearchOnABigMapStaysWithinItsBudgetAndAnOverrunIsReported) {
    bots_testing::BotsBattle battle;
    std::vector<battle_testing::SceneBuilding> buildings;
    for (int i = 0; i < 24; ++i) {
        buildings.push_back({i < 20 ? PlayerType::Second : PlayerType::Neutral, 10, 1.0f, 40});
    }
    battle.Play(buildings, 2.0f);
    BotBehaviourConfig behaviour;
    BaseBotPreset preset;
    auto overrun = std::make_shared<bool>(false);
    TestBotLogic logic(battle);
    // Long enough that a pass normally holds a single search, so one overrun gives one error line.
    logic.Period = 100.0f;
    logic.OnSearch = [&battle, overrun](std::shared_ptr<BotSearchContext> context,
                                        platform::CancellationToken token) {
        auto& interest = battle.Context.Resolve<brevok::Bots::BotCommandInterestService>();
        // Copied before the worker starts, so the worker never reads the flag that the test
        // changes between passes.
        const bool wasteful = *overrun;
        return TestBotLogic::RunSearch(
            std::move(context),
            [&interest, wasteful](BotSearchContext& search) {
                if (wasteful) {
                    // The division rounds down and the extra element lifts the reservation above
                    // the budget. With a budget of 1000 bytes and commands of 48, 20 would fit and
                    // 21 take 1008.
                    search.Candidates.reserve(
                        brevok::Bots::BaseBotLogic::SEARCH_MEMORY_BUDGET / sizeof(BotCommand) + 1);
                }
                return TestBotLogic::Simulate(search, interest);
            },
            token);
    };
    logic.Setup(behaviour, preset);
    logic.SetLevelInfo(PlayerType::Second, battle.CurrentStage());
    testing_support::LogCapture log;

    // The frugal pass has to come first: the log is never cleared, so an error from the wasteful
    // pass would still be counted in a later one.
    for (bool wasteful : {false, true}) {
        *overrun = wasteful;
        // The wait below ends at the first command, so one left from the earlier pass would end it
        // at once.
        logic.Commands.clear();
        logic.Run();
        // The search takes real time on its worker (much more under a sanitizer): wait for it.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while (logic.Commands.empty() && std::chrono::steady_clock::now() < deadline) {
            battle.Context.Step(1, Frame);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_FALSE(logic.Commands.empty());
        EXPECT_EQ(log.Count(platform::LogLevel::Error, "over its budget"), wasteful ? 1 : 0);
    }
    // The log capture is declared last and destroyed first, so the loop is stopped while it still
    // exists.
    logic.Stop();
}

TEST_F(BaseBotLogicTest, PauseHoldsTheNextSearchUntilResume) {
    _logic->Period = 0.5f;
    _logic->Run();
    ASSERT_TRUE(StepUntil([&] { return !_logic->Commands.empty(); }));

    _logic->Pause();
    // A search already running finishes and is applied; then none starts.
    ASSERT_TRUE(StepUntil([&] { return !_logic->IsCalculationInProgress(); }));
    // The counts are taken only after the running search was applied; taken earlier, its late
    // command would look like a breach of the pause.
    const std::size_t before = _logic->Started.size();
    const std::size_t raised = _logic->Commands.size();
    // Five seconds of game time, ten periods of 0.5 s.
    _battle.Context.Step(300, Frame);
    EXPECT_EQ(_logic->Started.size(), before);
    EXPECT_EQ(_logic->Commands.size(), raised);

    _logic->Resume();
    EXPECT_TRUE(StepUntil([&] { return _logic->Started.size() > before; }, 10));
}

TEST_F(BaseBotLogicTest, EachSearchIsSeededByOneDrawOfTheSharedGeneratorOnTheMainThread) {
    auto& shared = _battle.Context.Resolve<brevok::Bots::BotsRandom>();
    // Both generators now stand at the same state. This must come before Run, whose delays already
    // draw from the shared one.
    shared.Regenerate(99u);
    brevok::Bots::BotsRandom replay(99u);
    _logic->Run();

    ASSERT_TRUE(StepUntil([&] { return !_logic->Started.empty(); }));

    // The start delay, the first-decision delay, then the search's seed.
    static_cast<void>(replay.NextFloat());
    // The first-decision range has equal ends and still uses up a draw, so it has to be replayed
    // although its value is fixed.
    static_cast<void>(replay.NextFloat());
    EXPECT_EQ(_logic->SearchSeeds[0], replay.ForSearch().State());
    // ForSearch has moved replay on by its own draw, so this comparison must follow it. Equal
    // states show that the search took nothing more from the shared generator.
    EXPECT_EQ(shared.State(), replay.State());
}

}  // namespace
