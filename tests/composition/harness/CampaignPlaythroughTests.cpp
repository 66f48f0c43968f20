// A person who plays sensibly wins the campaign's first battles: the harness gets through the start-up
// road, the menu, the countdown, the battle (level 1 with its tutorial, then the first battle without
// one) and the result screen back to the menu, with taps and drags through the touch input only,
// against the shipped bots.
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
        settings.Seed = 100u + static_cast<std::uint64_t>(c.absoluteLevel);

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

}  // namespace
}  // namespace project::harness
