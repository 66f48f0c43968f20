/*
 * Checks how trophy rewards are claimed, saved and loaded again, with roads whose collection has
 * no quests. Reward states live in the store as text under a key made of the collection and the
 * reward id. The tests either put such a text in place before the rig starts, or change a state
 * and look at what was written. A restart is played by a second rig that receives the committed
 * values of the first.
 */
#include "quests/trophy_road/services/TrophyRoadProvider.h"

#include <gtest/gtest.h>

#include "quests/library/systems/QuestSystemsController.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/support/TrophyRoadRig.h"
#include "support/LogCapture.h"

namespace quests_tests {
namespace {

using namespace Dravik::Quests;
using namespace Dravik::Quests::TrophyRoad;

constexpr const char* kDaily = "daily_quest";

// The sticker stands between the two coin items, so the second one being paid shows that an
// unhandled item does not end the claim: 5 + 7 = 12 coins.
TrophyRoadConfig TwoItemRoad() {
    return TrophyRoadConfig(
        kDaily, {TrophyRoadRewardConfig(
                    "chest", 0,
                    std::make_shared<const TrophyRoadRewardsData>(TrophyRoadRewardsData::RewardList{
                        std::make_shared<CoinsReward>(5), std::make_shared<StickerReward>(),
                        std::make_shared<CoinsReward>(7)}))});
}

TEST(TrophyRoadProviderTest, AClaimCommitsItsStateAndEveryGrantInOneCommitThatSurvivesARestart) {
    TrophyRoadRig rig({DailyCollection(kDaily, {})}, {TwoItemRoad()});
    rig.Start();
    rig.Systems().Activate(kDaily);
    // Lets pending start-up writes commit before the hook is set, so the list below holds commits
    // from the claim.
    rig.Frame();
    std::vector<std::string> commits;
    // The hook runs after the committed copy is updated, so it reads what the current commit
    // holds.
    rig.Store().onSave = [&] {
        commits.push_back(rig.Store().CommittedString("trophy_reward__daily_quest_chest") + "/" +
                          std::to_string(rig.Store().CommittedInt("coins")));
    };

    rig.Provider().TryClaimReward(kDaily, rig.Reward(kDaily, "chest"), "trophy_road");

    // Comparing the whole list also fixes the number of commits: a separate save for the coins or
    // the state would add an entry.
    EXPECT_EQ(commits, std::vector<std::string>{"CLAIMED/12"})
        << "both coin items and the state in one commit; the sticker no granter handles grants nothing";
    EXPECT_EQ(rig.Granter().placements, (std::vector<std::string>{"trophy_road", "trophy_road"}));
    EXPECT_EQ(rig.Reward(kDaily, "chest").State(), ETrophyRewardState::CLAIMED);

    // Starts from the committed map alone, so a value that was set but not saved would be missing
    // here.
    TrophyRoadRig next({DailyCollection(kDaily, {})}, {TwoItemRoad()});
    next.Store().Restore(rig.Store().committed);
    next.Start();
    next.Systems().Activate(kDaily);
    EXPECT_EQ(next.Reward(kDaily, "chest").State(), ETrophyRewardState::CLAIMED);
}

TEST(TrophyRoadProviderTest, ASavedStateLoadsByItsNameAndAnythingElseAsLocked) {
    // Names match exactly, including case: "claimed" does not load as CLAIMED, and NONE loads as
    // LOCKED although the enum has it.
    const struct {
        const char* saved;
        ETrophyRewardState loaded;
    } rows[] = {{"", ETrophyRewardState::LOCKED},
                {"LOCKED", ETrophyRewardState::LOCKED},
                {"AVAILABLE", ETrophyRewardState::AVAILABLE},
                {"CLAIMED", ETrophyRewardState::CLAIMED},
                {"claimed", ETrophyRewardState::LOCKED},
                {"NONE", ETrophyRewardState::LOCKED},
                {"30", ETrophyRewardState::LOCKED}};
    for (const auto& row : rows) {
        testing_support::LogCapture log;
        TrophyRoadRig rig({DailyCollection(kDaily, {})}, {Road(kDaily, {10})});
        // Placed before Start so the saved text is already there when the reward is loaded.
        rig.Store().Restore({{"trophy_reward__daily_quest_r10", std::string(row.saved)}});
        rig.Start();
        rig.Systems().Activate(kDaily);
        EXPECT_EQ(rig.Reward(kDaily, "r10").State(), row.loaded) << "'" << row.saved << "'";
        // True where no warning is expected. "CLAIMED" passes by its loaded state, while the empty
        // text and "LOCKED" need their own tests, since they load as LOCKED just as the unknown
        // "30" does.
        const bool named = row.loaded != ETrophyRewardState::LOCKED || std::string(row.saved).empty() ||
                           std::string(row.saved) == "LOCKED";
        EXPECT_EQ(log.Count(platform::LogLevel::Warning, "'trophy_reward__daily_quest_r10'"), named ? 0 : 1)
            << "'" << row.saved << "'";
    }
}

TEST(TrophyRoadProviderTest, AFirstRunWritesNoRewardKeyUntilAStateChanges) {
    TrophyRoadRig rig({DailyCollection(kDaily, {})}, {Road(kDaily, {10, 30})});
    rig.Start();
    rig.Systems().Activate(kDaily);
    rig.Frame();

    // HasKey asks the live store, so even a write still waiting for its commit would be noticed.
    EXPECT_FALSE(rig.Store().HasKey("trophy_reward__daily_quest_r10"));
    EXPECT_EQ(rig.Provider().GetPoints(kDaily), 0);
    // Sets the state directly: r30 becomes AVAILABLE although the collection has 0 points.
    rig.Provider().ChangeRewardState(rig.Reward(kDaily, "r30"), ETrophyRewardState::AVAILABLE);
    EXPECT_EQ(rig.Store().GetString("trophy_reward__daily_quest_r30"), "AVAILABLE");
    EXPECT_FALSE(rig.Store().HasKey("trophy_reward__daily_quest_r10"));
}

}  // namespace
}  // namespace quests_tests
