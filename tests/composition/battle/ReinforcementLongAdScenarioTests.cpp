// The reinforcement offer in the composed game when its rewarded ad plays longer than the offer's
// 10 s: the offer's time stands still while the ad is on, and the watched ad delivers the help.
#include <gtest/gtest.h>

#include <optional>

#include "battle/reinforcements/FightersReinforcement.h"
#include "battle/state/GameplayStateController.h"
#include "composition/harness/ComposedGame.h"
#include "composition/harness/HumanFinger.h"
#include "monetization/ads/rewards/AdsRewardsService.h"
#include "platform/sdk/AdsMediationSdk.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace project {
namespace {

// Plays the whole composed game frame by frame, in one process, with a scripted finger as the
// player. The fixture owns the game and the finger: Step feeds the finger and then advances the
// game, while TryTap looks a UI path up and queues a tap if the element is ready. The test taps
// its way into a battle, sets how long the headless ad takes, calls for reinforcements and taps
// the reward button. It then looks at the offer twice, once while the ad is still running and once
// after it has ended.
constexpr const char* RewardButton = "MenuCanvas/Popups/UIReinforcementPopup/card/reward";
// Tried in this order on a frame when the finger is free, and the first one that is ready gets the
// tap, so the consent windows take precedence over the play button.
constexpr const char* StartButtons[] = {"GdprCanvas/GDPRWindow/panel/accept",
                                        "ConsentFormCanvas/ConsentForm/panel/accept_all",
                                        "MenuCanvas/MainMenu/play"};
// Sets the length of a frame and also turns seconds into step counts, so the two stay in
// agreement: 12 * 60 is 720 steps of 1/60 s, which is 12 s of game time.
constexpr int FramesPerSecond = 60;

class ReinforcementLongAdScenarioTest : public ::testing::Test {
protected:
    void Step(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            // Fed before the game steps, so that the finger's input is already there for the frame
            // about to run.
            _finger.Feed();
            _game.Step();
        }
    }
    // An element that is not ready gives false and queues nothing, so callers can simply ask again
    // on the next frame. True means that the tap was handed to the finger, not that the button has
    // reacted.
    bool TryTap(const char* path) {
        const platform::InputTargetLookup found = _game.Finder().Find(path);
        if (found.status != platform::InputTargetLookup::Status::Ready) {
            return false;
        }
        _finger.Tap(found.screenPosition);
        return true;
    }
    template <class T>
    T& Get() {
        return _game.Container().Resolve<T>();
    }

    // The order of these fields matters: the log capture exists before the game is built and
    // outlives it, the folder's path is needed by the game's initializer, and the finger takes its
    // input and camera from the finished game.
    testing_support::LogCapture _log;
    testing_support::TempFolder _folder;
    harness::ComposedGame _game{
        _folder.Path(),
        {.Seed = 5, .FrameSeconds = 1.0 / FramesPerSecond, .AbsoluteLevel = 2, .AssetsRoot = {}}};
    harness::HumanFinger _finger{_game.Input(), _game.MainCamera()};
};

TEST_F(ReinforcementLongAdScenarioTest, AnAdOfFifteenSecondsCompletesAndTheHelpIsDelivered) {
    auto& state = Get<brevok::Gameplays::GameplayStateController>();
    // Gives up after 7200 frames, 120 s of game time; the assertion after the loop turns that into
    // a failure instead of an endless wait.
    for (int frame = 0; frame < 120 * FramesPerSecond && !state.IsGameStarted(); ++frame) {
        // A new tap waits until the finger has finished the previous one.
        if (!_finger.IsBusy()) {
            for (const char* path : StartButtons) {
                if (TryTap(path)) {
                    break;
                }
            }
        }
        Step(1);
    }
    ASSERT_TRUE(state.IsGameStarted());
    Step(4 * FramesPerSecond);
    ASSERT_TRUE(Get<brevok::Modules::Ads::AdsRewardsService>().IsAvailable());
    // Must be set before the reward is tapped. 15 s is longer than the offer's 10 s, which leaves
    // a window where the offer would have expired had its time kept running.
    Get<platform::AdsMediationSdk>().SetHeadlessAnswerSeconds(15.0);
    auto& reinforcement = Get<brevok::Gameplays::Reinforcements::FightersReinforcement>();
    // Empty means no answer yet, which the checks below must tell apart from a refusal, stored as
    // false.
    std::optional<bool> answer;
    ASSERT_TRUE(reinforcement.TryCallReinforcement([&](bool accepted) { answer = accepted; }));
    bool tapped = false;
    // The popup may need some frames before its button can be tapped, so the tap is retried for up
    // to 180 frames and stops at the first success.
    for (int frame = 0; frame < 3 * FramesPerSecond && !tapped; ++frame) {
        tapped = TryTap(RewardButton);
        Step(1);
    }
    ASSERT_TRUE(tapped);

    // 12 s lies past the offer's 10 s and short of the ad's 15 s, so an offer whose time ran on
    // would have been refused by now.
    Step(12 * FramesPerSecond);
    EXPECT_FALSE(answer.has_value()) << "the offer did not run out during the ad";
    EXPECT_TRUE(reinforcement.IsOnShowing());
    EXPECT_EQ(_log.Count(platform::LogLevel::Info, "the help was refused"), 0);
    // Brings the time since the tap to about 17 s, beyond the ad's 15 s, with some 2 s left for
    // the answer to arrive.
    Step(5 * FramesPerSecond);

    ASSERT_TRUE(answer.has_value());
    EXPECT_TRUE(*answer);
    EXPECT_EQ(reinforcement.RequestsCount(), 1);
    EXPECT_EQ(_log.Count(platform::LogLevel::Info,
                         "AdsController->ShowRewardedVideo: Success: inGamePlacement=[reinforcement]"),
              1);
    // The delivery goes on after the answer, so the game is stepped until spawning ends, for at
    // most 600 frames.
    for (int frame = 0; frame < 10 * FramesPerSecond && reinforcement.IsOnSpawning(); ++frame) {
        Step(1);
    }
    EXPECT_EQ(_log.Count(platform::LogLevel::Info,
                         "FightersReinforcement->StartDelivery: the reinforcements were delivered"),
              1);
}

}  // namespace
}  // namespace project
