// Starts the trophy-road tutorial on its own when the quests popup is shown or any trophy-road
// reward changes state, once the configured reward of the configured collection (id compared
// exactly) is AVAILABLE. Config record: the common starter fields, "trophy_road_reward_id" and
// "quest_collection_id". Main thread only.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "menu/tutorials/BaseTutorialStarter.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Quests {
// A forward declaration is enough because this header only holds references; the source file
// includes the full types to reach their events and methods.
class QuestPopupController;
}
namespace Dravik::Quests::TrophyRoad {
class TrophyRoadRewardsContainer;
class TrophyRoadRewardEntityStateUpdater;
}  // namespace Dravik::Quests::TrophyRoad

namespace brevok::App::Tutorials {

// The accessors return references into the record, so they are valid only while the record lives.
struct ClaimTrophyRewardTutorialStarterConfig : Dravik::Tutorials::BaseTutorialStarterConfig {
    // Letter case counts here, unlike the quest id of the quest reward starter.
    std::string _trophyRoadRewardId;
    // Selects which collection's rewards ShouldStart searches.
    std::string _questCollectionId;
    [[nodiscard]] const std::string& TrophyRoadRewardId() const { return _trophyRoadRewardId; }
    [[nodiscard]] const std::string& QuestCollectionId() const { return _questCollectionId; }

    // The source text is copied for the reader, so the view need only last for the call.
    static ClaimTrophyRewardTutorialStarterConfig Load(const nlohmann::json& record, std::string_view source);
};

// Does not implement IUIMenuTutorialStarter, unlike the quest reward starter, because its own
// event handlers trigger it.
class ClaimTrophyRewardTutorialStarter final
    : public Dravik::Tutorials::BaseTutorialStarter<ClaimTrophyRewardTutorialStarterConfig> {
public:
    using Inject = platform::di::Inject<const ClaimTrophyRewardTutorialStarterConfig&,
                                        Dravik::Tutorials::TutorialSystem&, Quests::QuestPopupController&,
                                        Dravik::Quests::TrophyRoad::TrophyRoadRewardsContainer&,
                                        Dravik::Quests::TrophyRoad::TrophyRoadRewardEntityStateUpdater&>;
    // Stores references to the popup, the rewards and the state updater, so all three must outlive
    // this object. Subscribing is left to InternalInitialize; construction alone reacts to
    // nothing.
    ClaimTrophyRewardTutorialStarter(const ClaimTrophyRewardTutorialStarterConfig& config,
                                     Dravik::Tutorials::TutorialSystem& tutorialSystem,
                                     Quests::QuestPopupController& popup,
                                     Dravik::Quests::TrophyRoad::TrophyRoadRewardsContainer& rewards,
                                     Dravik::Quests::TrophyRoad::TrophyRoadRewardEntityStateUpdater& states)
        : BaseTutorialStarter(config, tutorialSystem),
          _questPopupController(popup),
          _trophyRoadRewardsContainer(rewards),
          _trophyRoadRewardEntityStateUpdater(states) {}

protected:
    // Initializes the base before subscribing, so a handler never runs ahead of the base's own
    // setup.
    void InternalInitialize() override;
    void InternalDispose() override;
    // Only reads state, and returns false when the starter is disabled, the reward is not found or
    // it is not AVAILABLE.
    [[nodiscard]] bool ShouldStart() const override;

private:
    Quests::QuestPopupController& _questPopupController;
    // Queried on each check rather than cached, so the state seen is the current one.
    Dravik::Quests::TrophyRoad::TrophyRoadRewardsContainer& _trophyRoadRewardsContainer;
    Dravik::Quests::TrophyRoad::TrophyRoadRewardEntityStateUpdater& _trophyRoadRewardEntityStateUpdater;
    // Holds both event subscriptions. Their handlers capture this, so InternalDispose must clear
    // the bag before the object goes away.
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::App::Tutorials
