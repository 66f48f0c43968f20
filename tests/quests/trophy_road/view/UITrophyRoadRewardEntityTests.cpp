// The shipped reward marker: its threshold in its text, exactly one look per state with its
// announcement, and a tap through its button claiming a claimable reward.
#include "quests/trophy_road/view/UITrophyRoadRewardEntity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/Text.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/support/TrophyRoadViewRig.h"
#include "quests/trophy_road/view/TrophyRoadRewardEntitiesContainer.h"
#include "quests/trophy_road/view/UITrophyRoadRewardsController.h"

namespace quests_tests {
namespace {

using namespace Dravik::Quests;
using namespace Dravik::Quests::TrophyRoad;

// Used both to activate the collection and to build the rig's road, so the two must stay the same
// string.
constexpr const char* kDaily = "daily_quest";

class UITrophyRoadRewardEntityTest : public testing::Test {
protected:
    // The rig is started and the collection activated before the marker is created. ASSERT_NE is
    // fatal, so gtest skips the test body instead of running it with a null marker.
    void SetUp() override {
        view.rig.Start();
        view.rig.Systems().Activate(kDaily);
        marker = view.MakeAsset("ui/quests/trophy_road_reward").GetComponent<UITrophyRoadRewardEntity>();
        ASSERT_NE(marker, nullptr);
        // Subscribed before either test calls Setup, so the announcement that Setup itself makes
        // is recorded too. An entry joins the id and the state's text, as in "r30:CLAIMED".
        marker->TrophyRewardDataUpdated.Subscribe([this](const std::string& id, ETrophyRewardState state) {
            announced.push_back(id + ":" + std::string(ToString(state)));
        });
    }

    // The active look containers, as "locked available claimed" flags.
    std::string Looks() const {
        // The order of the names fixes the flag positions: with just the available container
        // active the result is "010".
        std::string looks;
        for (const char* name : {"locked", "available", "claimed"}) {
            looks += marker->GetGameObject().Find(name)->ActiveSelf() ? "1" : "0";
        }
        return looks;
    }

    // One road with a single threshold of 30, whose reward the rig finds under the id "r30".
    TrophyRoadViewRig view{{DailyCollection(kDaily, {})}, {Road(kDaily, {30})}};
    UITrophyRoadRewardEntity* marker = nullptr;
    std::vector<std::string> announced;
};

TEST_F(UITrophyRoadRewardEntityTest, SetupWritesTheThresholdAndEachStateShowsExactlyItsLook) {
    marker->Setup("r30", kDaily, ETrophyRewardState::LOCKED, 30, "quests");
    EXPECT_EQ(platform::FindPart<platform::Text>(marker->GetGameObject(), "points/text")->DisplayedText(),
              "30");
    EXPECT_EQ(marker->Id(), "r30");
    EXPECT_EQ(marker->QuestsCollectionId(), kDaily);
    EXPECT_EQ(marker->Placement(), "quests");

    const struct {
        ETrophyRewardState state;
        const char* looks;
    } rows[] = {
        {ETrophyRewardState::AVAILABLE, "010"},
        {ETrophyRewardState::CLAIMED, "001"},
        {ETrophyRewardState::NONE, "000"},
        {ETrophyRewardState::LOCKED, "100"},
    };
    // LOCKED comes last although Setup already applied it, so the locked look has to be switched
    // on again after NONE turned all three off.
    for (const auto& row : rows) {
        marker->UpdateState(row.state);
        EXPECT_EQ(Looks(), row.looks) << ToString(row.state);
        EXPECT_EQ(announced.back(), "r30:" + std::string(ToString(row.state)));
    }
    EXPECT_EQ(announced.size(), 5u) << "Setup announces its state too";
}

TEST_F(UITrophyRoadRewardEntityTest, ATapOnAClaimableMarkerClaimsItAndTheTutorialHearsTheClaimedState) {
    TrophyRoadRewardWrapper& reward = view.rig.Reward(kDaily, "r30");
    reward.ChangeState(ETrophyRewardState::AVAILABLE);
    marker->Setup(reward.Id(), kDaily, reward.State(), 30, "quests");
    view.rig.Shown().Add(reward, *marker);
    // Drops the AVAILABLE announcement made by Setup, leaving the claim as the one entry compared
    // below.
    announced.clear();

    ASSERT_TRUE(marker->GetComponent<platform::Button>()->Click());
    // The results of the claim are read after one frame, not straight after the click.
    view.rig.Frame();

    EXPECT_EQ(reward.State(), ETrophyRewardState::CLAIMED);
    EXPECT_EQ(announced, std::vector<std::string>{"r30:CLAIMED"});
    EXPECT_EQ(Looks(), "001");
    // The placement given to Setup is the one the granter receives, and it receives it once.
    EXPECT_EQ(view.rig.Granter().placements, std::vector<std::string>{"quests"});
    view.rig.Shown().RemoveAll();
}

}  // namespace
}  // namespace quests_tests
