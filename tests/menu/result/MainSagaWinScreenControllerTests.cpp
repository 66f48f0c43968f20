// The campaign's win screen logic over fakes: which finished level gets the multiply offer, what is
// granted when the screen shows and what a multiply adds.
#include "menu/result/MainSagaWinScreenController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "menu/result/WinScreenTestSupport.h"
#include "support/LogCapture.h"

namespace brevok::Menu {
namespace {

using project::Rewards::ERewardType;
using win_screen_tests::Grant;

class MainSagaWinScreenControllerTest : public ::testing::Test {
protected:
    // Built anew for each test, so grants and level numbers carry over only between the cases
    // inside one test.
    win_screen_tests::CampaignWinRig _rig;
};

TEST_F(MainSagaWinScreenControllerTest, TheOfferComesFromTheThresholdOnTheLevelJustPlayed) {
    struct Case {
        int playedLevel;
        bool offer;
        bool lastStageOfLevel;
    };
    // The win has raised the level number before the screen shows, so a gate that read the current
    // number would offer after absolute level 2 already.
    const Case cases[] = {{1, false, true}, {2, false, false}, {3, true, true}, {4, true, false}};
    // One rig plays all the cases, and its level number only rises, so the played levels must be
    // listed in ascending order. The rig's levels have one, two and three stages: absolute 1 and 3
    // close a level, while 2 and 4 open one.
    for (const Case& c : cases) {
        SCOPED_TRACE("absolute level " + std::to_string(c.playedLevel));
        MainSagaWinScreenController& controller = _rig.WinAtLevel(c.playedLevel);

        controller.ShowStarted();

        EXPECT_EQ(controller.ShowMultiplyContainer(), c.offer);
        EXPECT_EQ(controller.IsLastStageOnLevel(), c.lastStageOfLevel);
        // Confirms that the win did raise the number, so after level 2 the current number is
        // already 3 and the missing offer there proves which number the gate reads.
        EXPECT_EQ(_rig.data.AbsoluteLevelNum(), c.playedLevel + 1);
    }
}

TEST_F(MainSagaWinScreenControllerTest, NoOfferWithoutRewardedAdsOrWithoutASoftReward) {
    // Each of the three wins is at or above the threshold of 3, so the level cannot be what
    // withholds the offer. The rewards are changed before WinAtLevel because the fresh controller
    // takes them there.
    _rig.ads.enabled = false;
    MainSagaWinScreenController* controller = &_rig.WinAtLevel(3);
    controller->ShowStarted();
    EXPECT_FALSE(controller->ShowMultiplyContainer()) << "rewarded ads off";

    _rig.ads.enabled = true;
    _rig.stage.rewards = {{ERewardType::CURRENCY, "Hard", 2, nullptr}};
    controller = &_rig.WinAtLevel(4);
    controller->ShowStarted();
    EXPECT_FALSE(controller->ShowMultiplyContainer()) << "no soft reward";

    _rig.stage.rewards = {{ERewardType::CURRENCY, "soft", 60, nullptr}};
    controller = &_rig.WinAtLevel(5);
    controller->ShowStarted();
    EXPECT_TRUE(controller->ShowMultiplyContainer()) << "the soft id matches ignoring case";
}

TEST_F(MainSagaWinScreenControllerTest, AMultiplyAddsTheMultipliedSoftOnTopOfTheBaseGrantedOnShow) {
    MainSagaWinScreenController& controller = _rig.WinAtLevel(3);
    controller.ShowStarted();
    ASSERT_EQ(_rig.rewards.grants, (std::vector<Grant>{{"main/win", "Soft", 60}, {"main/win", "Hard", 2}}));
    // Worked out before the multiply, since afterwards GetLevelReward already returns 180 and the
    // product would be 540.
    const int promised =
        controller.GetRewardMultiplier() * controller.GetLevelReward(ERewardType::CURRENCY, "Soft");

    controller.ApplyMultipliedReward(ERewardType::CURRENCY, "Soft", app::ECostType::ADS, 1);

    EXPECT_EQ(promised, 180);
    // The base grants stay in place: 60 Soft from the show and 180 from the multiply make 240 in
    // all.
    EXPECT_EQ(_rig.rewards.grants.size(), 3u);
    EXPECT_EQ(_rig.rewards.grants.back(), (Grant{"main/win/multiply", "Soft", 180}));
    EXPECT_EQ(controller.GetLevelReward(ERewardType::CURRENCY, "Soft"), 180)
        << "the cards and the level-rewards report show the multiplied amount";
    EXPECT_TRUE(controller.UseMultiplier());
}

TEST_F(MainSagaWinScreenControllerTest, AMultiplyWhoseProductDoesNotFitARewardIsNeitherOfferedNorGranted) {
    struct Case {
        int multiplier;
        bool payable;
        int multiplied;
    };
    // The base soft reward is 60; 60 x 35,791,394 = 2,147,483,640 is the largest that fits.
    const Case cases[] = {{3, true, 180},
                          {35791394, true, 2147483640},
                          {35791395, false, 60},
                          {100000000, false, 60},
                          {-2, false, 60}};
    // WinAtLevel(3) asks for at least level 3, and each win raises the number, so the five cases
    // play absolute levels 3 to 7. All of them reach the threshold, which leaves the multiplier as
    // the only thing that decides.
    for (const Case& c : cases) {
        SCOPED_TRACE("multiplier " + std::to_string(c.multiplier));
        testing_support::LogCapture log;
        // Cleared for each case so that the count below is the two base grants plus, at most, one
        // multiply.
        _rig.rewards.grants.clear();
        // Set before WinAtLevel, so the controller is built and shown with this case's multiplier.
        _rig.meta.SetBalance(0.5f, c.multiplier);
        MainSagaWinScreenController& controller = _rig.WinAtLevel(3);
        controller.ShowStarted();

        const bool offered = controller.ShowMultiplyContainer();
        // Called even when nothing was offered: the controller has to refuse the product itself
        // and not rely on the screen hiding the button.
        controller.ApplyMultipliedReward(ERewardType::CURRENCY, "Soft", app::ECostType::ADS, 1);

        EXPECT_EQ(offered, c.payable);
        EXPECT_EQ(controller.GetLevelReward(ERewardType::CURRENCY, "Soft"), c.multiplied);
        EXPECT_EQ(controller.UseMultiplier(), c.payable);
        EXPECT_EQ(_rig.rewards.grants.size(), c.payable ? 3u : 2u);
        if (c.payable) {
            EXPECT_EQ(_rig.rewards.grants.back(), (Grant{"main/win/multiply", "Soft", c.multiplied}));
            EXPECT_TRUE(log.Errors().empty());
        } else {
            // The expected product is computed in 64 bits, because 60 x 100,000,000 would overflow
            // an int in the test itself.
            EXPECT_TRUE(log.Has(platform::LogLevel::Error,
                                "MainSagaWinScreenController->ApplyMultipliedReward: 60 x " +
                                    std::to_string(c.multiplier) + " = " +
                                    std::to_string(std::int64_t{60} * c.multiplier) +
                                    " is past what a reward holds; nothing multiplied"));
        }
    }
}

}  // namespace
}  // namespace brevok::Menu
