// The reinforcement offer in the running game, headless and scripted by name: the development
// button reports a loss as the objective would, the offer freezes the battle, and the player either
// gets the help through a rewarded test ad (the planes drop it and the battle goes on to a win) or
// refuses it (the battle is lost).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace project {
namespace {

// Runs the real game binary as a child process and judges it by what it prints. Run writes an
// input script into a temporary folder, launches the game on it and returns the exit code together
// with the output. The tests then look for log lines with Find, starting a search at the position
// of an earlier hit, so that the order of events is checked as well as their presence. Nothing is
// shared between the tests but the fixture's code, since the folder is created anew for each test.
class ReinforcementScenarioTest : public ::testing::Test {
protected:
    // A skip in SetUp keeps the test body from running, so Run is not reached with an empty binary
    // path.
    void SetUp() override {
        _binary = testing_support::GameBinary();
        if (_binary.empty()) {
            GTEST_SKIP() << "no brevok binary beside the tests";
        }
    }

    testing_support::ProcessResult Run(const std::string& steps, int frames) {
        const std::filesystem::path data = _folder.Path() / "data";
        std::filesystem::create_directories(data);
        // The consent steps go first because the menu and battle steps come after them. The stream
        // is a temporary that closes at the end of this statement, so the script is fully on disk
        // before the game starts.
        std::ofstream(_folder.Path() / "script.txt") << testing_support::AcceptConsentScript << steps;
        // Standard error is merged into standard output, so messages from both can be searched in
        // one string. With a fixed 0.02 s per frame, the frame count sets the game time: 1000
        // frames are 20 s and 700 are 14 s.
        return testing_support::RunCommand(
            "ASAN_OPTIONS=detect_leaks=0 SDL_AUDIODRIVER=dummy '" + _binary +
            "' --headless --dev-panel --data-dir '" + data.string() + "' --frames " + std::to_string(frames) +
            " --dt 0.02 --input-script '" + (_folder.Path() / "script.txt").string() + "' 2>&1");
    }

    // A start of npos gives npos again, so when one link of a chain of searches is missing, the
    // searches that start from it fail too instead of matching from the beginning.
    static std::size_t Find(const std::string& output, const std::string& text, std::size_t from = 0) {
        return output.find(text, from);
    }

    testing_support::TempFolder _folder;
    std::string _binary;
};

TEST_F(ReinforcementScenarioTest, AnOfferAcceptedThroughARewardedTestAdDropsTheHelpAndTheBattleGoesOn) {
    const testing_support::ProcessResult run =
        Run("frame 1 tap MenuCanvas/BattleScreen/dev/offer timeout 30\n"
            "frame 1 tap MenuCanvas/Popups/UIReinforcementPopup/card/reward timeout 10\n"
            // Well after the drop: the battle is still on and can be won.
            "frame 700 tap MenuCanvas/BattleScreen/dev/win timeout 20\n",
            1000);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const std::string& output = run.output;
    // The hits form a chain: the grant and the acceptance are searched from the showing, the drop
    // from the acceptance and the win from the drop. The grant and the acceptance share a starting
    // point, so their order relative to each other is not checked.
    const std::size_t shown =
        Find(output, "FightersReinforcement->ShowReinforcement: the offer is shown; the battle is paused");
    const std::size_t granted =
        Find(output, "AdsController->ShowRewardedVideo: Success: inGamePlacement=[reinforcement]", shown);
    const std::size_t accepted =
        Find(output, "FightersReinforcement->ShowReinforcement: the help was granted", shown);
    const std::size_t dropped =
        Find(output, "FightersReinforcement->StartDelivery: the reinforcements were delivered", accepted);
    const std::size_t won = Find(output, "GameplayController->OnGameStopped: stop 0", dropped);
    // The whole output is printed on failure, since the log is the one trace the child process
    // leaves of where the scenario stopped.
    ASSERT_NE(shown, std::string::npos) << output;
    EXPECT_NE(granted, std::string::npos) << output;
    ASSERT_NE(accepted, std::string::npos) << output;
    ASSERT_NE(dropped, std::string::npos) << output;
    EXPECT_NE(won, std::string::npos) << "the battle went on after the drop\n" << output;
    // Searched from the very start, so a loss logged at any point of the run fails the test; stop
    // 0 above is the win.
    EXPECT_EQ(Find(output, "GameplayController->OnGameStopped: stop 1"), std::string::npos) << output;
    // Starts at the acceptance, past the first showing, so a match here would be a second offer
    // after the help was granted.
    EXPECT_EQ(Find(output, "the offer is shown", accepted), std::string::npos) << "the offer showed once";
}

TEST_F(ReinforcementScenarioTest, ARefusedOfferEndsTheBattleInALoss) {
    // The same development button opens the offer, but the second step taps the refusal, so no ad
    // is involved and 700 frames, 14 s, are enough.
    const testing_support::ProcessResult run =
        Run("frame 1 tap MenuCanvas/BattleScreen/dev/offer timeout 30\n"
            "frame 1 tap MenuCanvas/Popups/UIReinforcementPopup/no_thanks/button timeout 10\n",
            700);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const std::string& output = run.output;
    const std::size_t shown = Find(output, "FightersReinforcement->ShowReinforcement: the offer is shown");
    const std::size_t refused =
        Find(output, "FightersReinforcement->ShowReinforcement: the help was refused", shown);
    ASSERT_NE(shown, std::string::npos) << output;
    ASSERT_NE(refused, std::string::npos) << output;
    // Searched from the refusal onwards, so the loss has to follow the player's answer; a loss
    // logged before it would not satisfy this.
    EXPECT_NE(Find(output, "GameplayController->OnGameStopped: stop 1", refused), std::string::npos)
        << output;
}

}  // namespace
}  // namespace project
