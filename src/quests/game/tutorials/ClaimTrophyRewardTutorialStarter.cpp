/*
 * Loads the starter's settings and ties its start attempts to two events instead of a menu queue.
 * Both handlers make the same TryStart call, and ShouldStart looks up the configured reward's
 * current state afresh, so neither event has to carry it.
 */
#include "quests/game/tutorials/ClaimTrophyRewardTutorialStarter.h"

#include "menu/tutorials/TutorialStarterConfigReader.h"
#include "quests/game/ui/QuestPopupController.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/model/TrophyRoadRewardsContainer.h"
#include "quests/trophy_road/view/TrophyRoadRewardEntityStateUpdater.h"

namespace brevok::App::Tutorials {

ClaimTrophyRewardTutorialStarterConfig ClaimTrophyRewardTutorialStarterConfig::Load(const nlohmann::json& record,
                                                                                    std::string_view source) {
    ClaimTrophyRewardTutorialStarterConfig config;
    platform::JsonRecordReader reader(record, std::string(source), "ClaimTrophyRewardTutorialStarterConfig");
    Dravik::Tutorials::ReadStarterConfig(reader, config);
    reader.Read("trophy_road_reward_id", config._trophyRoadRewardId);
    reader.Read("quest_collection_id", config._questCollectionId);
    return config;
}

void ClaimTrophyRewardTutorialStarter::InternalInitialize() {
    BaseTutorialStarter::InternalInitialize();
    // No placement is given and no callback is passed, since nothing here waits for the outcome.
    _subscriptions.Add(_questPopupController.PopupShown, [this] { TryStart({}, nullptr); });
    // The changed reward is ignored: the event is only a cue to check again, even when it concerns
    // some other reward.
    _subscriptions.Add(_trophyRoadRewardEntityStateUpdater.RewardStateChanged,
                       [this](Dravik::Quests::TrophyRoad::TrophyRoadRewardWrapper&) { TryStart({}, nullptr); });
}

void ClaimTrophyRewardTutorialStarter::InternalDispose() {
    // Handlers are dropped before the base is torn down, the reverse of the order in
    // InternalInitialize, so no event can start the tutorial on a disposed base.
    _subscriptions.Clear();
    BaseTutorialStarter::InternalDispose();
}

bool ClaimTrophyRewardTutorialStarter::ShouldStart() const {
    if (!IsEnabled()) {
        return false;
    }
    for (const auto* reward : _trophyRoadRewardsContainer.Get(StarterConfig.QuestCollectionId())) {
        // A matching reward in another state does not end the search, so a later one with the same
        // id can still qualify.
        if (reward->Id() == StarterConfig.TrophyRoadRewardId() &&
            reward->State() == Dravik::Quests::TrophyRoad::ETrophyRewardState::AVAILABLE) {
            return true;
        }
    }
    return false;
}

}  // namespace brevok::App::Tutorials
