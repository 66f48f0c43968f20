/*
 * Checks the lookup of gift boxes by mission number, first on a small hand-made config and then on
 * the boxes loaded from the assets directory. The lookup either returns a usable box or throws an
 * error that names the mission and the reason, so the second test can rely on it to reject a gap.
 */
#include "daily/operations/config/DailyOperationsRewardGiftBoxesConfig.h"

#include <gtest/gtest.h>

#include "BrevokSourceDir.h"
#include "daily/operations/DailyOperationsModelInstaller.h"
#include "support/LogCapture.h"

namespace {

namespace Configs = brevok::App::DailyOperations::Configs;

// Numbers count from 1: with three boxes, 0 and 4 fall outside, 2 meets the disabled box and 3 the
// box with an empty open sprite.
TEST(DailyOperationsRewardGiftBoxesConfig, MissionNumberFindsItsBoxOrNamesWhatIsWrong) {
    const Configs::DailyOperationsRewardGiftBoxesConfig config({{true, "closed.png", "open.png", {}},
                                                                {false, "closed.png", "open.png", {}},
                                                                {true, "closed.png", "", {}}});
    struct Case {
        int missionNumber;
        const char* error;
    };
    for (const Case& c : {Case{1, nullptr}, Case{0, "gift box config is missing for mission 0"},
                          Case{4, "gift box config is missing for mission 4"},
                          Case{2, "gift box data is disabled for mission 2"},
                          Case{3, "gift box sprites are not configured for mission 3"}}) {
        if (c.error == nullptr) {
            EXPECT_EQ(config.GetGiftBoxDataByMissionNumber(c.missionNumber).ClosedSprite, "closed.png");
            continue;
        }
        try {
            (void)config.GetGiftBoxDataByMissionNumber(c.missionNumber);
            // Reached only when the lookup did not throw. It records the failure and lets the loop
            // go on to the remaining cases.
            ADD_FAILURE() << "mission " << c.missionNumber << ": no failure";
        } catch (const std::logic_error& failure) {
            EXPECT_EQ(std::string(failure.what()),
                      std::string("DailyOperationsRewardGiftBoxesConfig->GetGiftBoxDataByMissionNumber: ") +
                          c.error);
        }
    }
}

TEST(DailyOperationsRewardGiftBoxesConfig, ShippedBoxesCoverEveryShippedMissionNumber) {
    testing_support::LogCapture log;
    const auto config = brevok::App::DailyOperations::DailyOperationsModelInstaller::LoadGiftBoxes(
        BREVOK_SOURCE_DIR "/assets");

    for (int mission = 1; mission <= 5; ++mission) {
        const Configs::GiftBoxData& box = config.GetGiftBoxDataByMissionNumber(mission);
        EXPECT_GT(box.GlowRect.size.x, 0.0f);
    }
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
}

}  // namespace
