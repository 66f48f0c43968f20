// The campaign soak (scripts/soak-bots campaign): the absolute levels BREVOK_CAMPAIGN_FIRST (1 by
// default) to BREVOK_CAMPAIGN_LAST, each played by every harness player (BREVOK_CAMPAIGN_PLAYERS, a
// comma list; all by default) against the shipped bots through the real flow, one fresh save per
// battle. A process plays the battles whose index modulo BREVOK_CAMPAIGN_SHARDS is
// BREVOK_CAMPAIGN_SHARD, so shares run side by side; each battle prints one "campaign " row of the
// table. Every battle must start, a decided one must lead back to the menu, and a player who does
// nothing never captures or wins. Without BREVOK_CAMPAIGN_LAST the test is skipped: CI plays the
// short battles of CampaignPlaythroughTest.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "composition/harness/CampaignPlaythrough.h"
#include "composition/harness/HarnessPlayer.h"
#include "support/TempFolder.h"

namespace project::harness {
namespace {

int EnvNumber(const char* name, int fallback, int lowest) {
    if (const char* value = std::getenv(name)) {
        const int n = std::atoi(value);
        if (n >= lowest) {
            return n;
        }
    }
    return fallback;
}

std::vector<std::string> Players() {
    const char* value = std::getenv("BREVOK_CAMPAIGN_PLAYERS");
    if (value == nullptr || *value == '\0') {
        return HarnessPlayerNames();
    }
    std::vector<std::string> names;
    std::stringstream list(value);
    std::string name;
    while (std::getline(list, name, ',')) {
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    return names;
}

TEST(CampaignSoakTest, EveryPlayerGetsThroughTheBattleOfEveryLevel) {
    const int last = EnvNumber("BREVOK_CAMPAIGN_LAST", 0, 1);
    if (last == 0) {
        GTEST_SKIP() << "set BREVOK_CAMPAIGN_LAST (scripts/soak-bots campaign) to play the campaign soak";
    }
    const int first = EnvNumber("BREVOK_CAMPAIGN_FIRST", 1, 1);
    const int shards = EnvNumber("BREVOK_CAMPAIGN_SHARDS", 1, 1);
    const int shard = EnvNumber("BREVOK_CAMPAIGN_SHARD", 0, 0) % shards;
    const std::vector<std::string> players = Players();
    for (const std::string& player : players) {
        ASSERT_NE(MakeHarnessPlayer(player), nullptr) << "no harness player '" << player << "'";
    }

    std::printf("campaign-head %s\n", PlaythroughRecord::Head().c_str());
    int index = 0;
    for (int level = first; level <= last; ++level) {
        for (const std::string& player : players) {
            if (index++ % shards != shard) {
                continue;
            }
            testing_support::TempFolder folder;
            PlaythroughSettings settings;
            settings.AbsoluteLevel = level;
            settings.Player = player;
            settings.Seed = PlaythroughSettings::SeedOf(level);

            const PlaythroughRecord record = CampaignPlaythrough(folder.Path(), settings).Run();

            std::printf("campaign %s\n", record.Row().c_str());
            std::fflush(stdout);
            EXPECT_NE(record.Result, PlaythroughRecord::Outcome::NotStarted) << record.Row();
            if (record.Result == PlaythroughRecord::Outcome::Won ||
                record.Result == PlaythroughRecord::Outcome::Lost) {
                EXPECT_TRUE(record.BackInMenu) << record.Row();
            }
            if (player == "idle") {
                EXPECT_NE(record.Result, PlaythroughRecord::Outcome::Won) << record.Row();
                EXPECT_EQ(record.Captures[1], 0) << record.Row();
            }
        }
    }
}

}  // namespace
}  // namespace project::harness
