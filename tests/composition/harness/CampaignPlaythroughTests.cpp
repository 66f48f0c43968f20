// A person who plays sensibly wins the campaign's first battles: the harness gets through the start-up
// road, the menu, the countdown, the battle (level 1 with its tutorial, then the first battle without
// one) and the result screen back to the menu, with taps and drags through the touch input only,
// against the shipped bots. A playthrough repeats for its seed, so a row of the soak's table can be
// played again.
#include "composition/harness/CampaignPlaythrough.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "support/TempFolder.h"

namespace project::harness {
namespace {

TEST(CampaignPlaythroughTest, TheSensiblePlayerWinsTheFirstTwoAbsoluteLevels) {
    struct Case {
        int absoluteLevel;
        const char* levelId;
        int stage;
    };
    for (const Case c : {Case{1, "level_01", 1}, Case{2, "level_02", 1}}) {
        testing_support::TempFolder folder;
        PlaythroughSettings settings;
        settings.AbsoluteLevel = c.absoluteLevel;
        settings.Player = "sensible";
        settings.Seed = PlaythroughSettings::SeedOf(c.absoluteLevel);

        const PlaythroughRecord record = CampaignPlaythrough(folder.Path(), settings).Run();

        std::printf("%s\n%s\n", PlaythroughRecord::Head().c_str(), record.Row().c_str());
        EXPECT_EQ(record.LevelId, c.levelId);
        EXPECT_EQ(record.Stage, c.stage);
        EXPECT_EQ(record.Result, PlaythroughRecord::Outcome::Won) << record.Row();
        EXPECT_GT(record.Captures[1], 0) << record.Row();
        EXPECT_GT(record.Sends, 0) << record.Row();
        EXPECT_TRUE(record.BackInMenu) << "the result screen led back to the menu";
    }
}

TEST(CampaignPlaythroughTest, APlaythroughRepeatsForItsSeedAndALostBattleLeadsBackToTheMenu) {
    // The careless player loses this one quickly to two bots; two fresh saves play it the same.
    PlaythroughSettings settings;
    settings.AbsoluteLevel = 12;
    settings.Player = "careless";
    settings.Seed = PlaythroughSettings::SeedOf(settings.AbsoluteLevel);
    testing_support::TempFolder first;
    testing_support::TempFolder second;

    const PlaythroughRecord once = CampaignPlaythrough(first.Path(), settings).Run();
    const PlaythroughRecord again = CampaignPlaythrough(second.Path(), settings).Run();

    EXPECT_EQ(once.Result, PlaythroughRecord::Outcome::Lost) << once.Row();
    EXPECT_TRUE(once.BackInMenu) << "the lose screen led back to the menu";
    EXPECT_GT(once.Sends, 0) << once.Row();
    EXPECT_EQ(once.Row(), again.Row());
}

}  // namespace
}  // namespace project::harness
