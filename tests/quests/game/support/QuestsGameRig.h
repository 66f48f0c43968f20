// The trophy road (TrophyRoadRig) over the game's economy (GameEconomyRig) on one settings store,
// as the game binds them: the game's reward kinds with their granters and tooltip rows, the reward
// issue with a gift box, QuestsRewardsViewProvider, and the game's quest analytics on the economy's
// recording analytics. The quests popup and the rewards popup are fakes the test drives.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "economy/rewards/RewardsTooltipsDataProvider.h"
#include "economy/rewards/ui/RewardsIconsConfig.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "quests/library/panel/IQuestViewController.h"
#include "quests/trophy_road/support/TrophyRoadRig.h"
#include "skins/support/GameEconomyRig.h"

namespace quests_tests {

class RecordingQuestView final : public Dravik::Quests::IQuestViewController {
public:
    void Show(const std::string& collectionId) override { calls.push_back("show:" + collectionId); }
    void Hide() override { calls.push_back("hide"); }
    std::vector<std::string> calls;
};

// A rewards popup that stays open until Close; it keeps what the store had committed when it opened.
class OpenRewardsView final : public project::Rewards::IRewardsViewController {
public:
    explicit OpenRewardsView(CommitTrackingStore& store) : _store(store) {}
    void Show(std::span<const project::Rewards::RewardEntityData> rewards,
              const project::Rewards::GiftBoxData& giftBox,
              const project::Rewards::DoubleRewardsData& doubling,
              const project::Rewards::LocalizationData& texts, std::function<void()> completed) override;
    platform::Task<void> Show(const project::Rewards::RewardEntityData& reward,
                              const project::Rewards::GiftBoxData& giftBox,
                              const project::Rewards::DoubleRewardsData& doubling,
                              const project::Rewards::LocalizationData& texts) override;
    // The player closes the popup.
    void Close();

    struct Shown {
        std::vector<project::Rewards::RewardEntityData> rewards;
        project::Rewards::GiftBoxData giftBox;
        bool doubling = false;
        bool ownTexts = false;
        std::map<std::string, CommitTrackingStore::Value> committed;
    };
    std::vector<Shown> shown;
    // Runs when the popup opens.
    std::function<void()> onShow;

private:
    CommitTrackingStore& _store;
    std::function<void()> _completed;
};

class NoSkinIcons final : public project::Rewards::ISkinRewardIcons {
public:
    [[nodiscard]] std::string GetSkinIcon(std::string_view) const override { return {}; }
};

// A daily road of three rewards: "r10" pays 100 Soft, a booster pack and 5 of a currency nobody
// knows; "r30" pays 2 Soft by level; "r60" pays 3 Hard.
[[nodiscard]] Dravik::Quests::TrophyRoad::TrophyRoadConfig GameRoad(const std::string& collectionId);

class QuestsGameRig {
public:
    explicit QuestsGameRig(std::vector<Dravik::Quests::QuestsCollectionConfig> collections,
                           std::vector<Dravik::Quests::TrophyRoad::TrophyRoadConfig> roads);
    ~QuestsGameRig();

    // Starts the economy, then binds the game's trophy modules and analytics and starts the road.
    void Start();

    [[nodiscard]] double Currency(const std::string& id);
    // The analytics events of that name, as the economy's recorder saw them.
    [[nodiscard]] std::vector<Dravik::Analytics::Testing::SentEvent> Events(const std::string& name) const;
    [[nodiscard]] const std::vector<Dravik::Analytics::Testing::SentEvent>& AllEvents() const;

    TrophyRoadRig rig;
    skins_testing::GameEconomyRig economy{rig.Store()};
    RecordingQuestView questView;
    OpenRewardsView rewardsView{rig.Store()};
    // The tooltip rows' icons, from the shipped rewards icons.
    project::Rewards::RewardsIconsConfig iconsConfig;
    NoSkinIcons skinIcons;
    project::Rewards::RewardsIconsProvider icons{iconsConfig, skinIcons};
    std::unique_ptr<project::Rewards::RewardsTooltipsDataProvider> tooltipRows;
};

}  // namespace quests_tests
