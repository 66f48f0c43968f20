/*
 * Switches an icon on while at least one of the listed collections has something to collect, and
 * off otherwise. Start subscribes to quest, reward, system and enabled-state events, and each of
 * them leads to the same full check in UpdateNotification, so there is no stored count to drift.
 * Construct must come before Start, and OnDestroy releases what Start subscribed.
 */
#include "quests/game/panel/UIQuestNotificationController.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/model/QuestsContainer.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "quests/library/targets/QuestTargetController.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/model/TrophyRoadRewardsContainer.h"
#include "quests/trophy_road/view/TrophyRoadRewardEntityStateUpdater.h"

namespace Dravik::Quests {

void UIQuestNotificationController::Register(platform::ComponentRegistry& registry,
                                             platform::di::ComponentInjectors& injectors) {
    // The collection ids come from the template; with an empty list the check finds nothing and
    // the icon is switched off.
    injectors.Register<UIQuestNotificationController>(registry, "UIQuestNotificationController")
        .Field("notificationIcon", &UIQuestNotificationController::_notificationIcon)
        .Field("questCollectionIds", &UIQuestNotificationController::_questCollectionIds);
}

void UIQuestNotificationController::Construct(
    QuestsStateUpdater& questsStateUpdater, QuestsContainer& questsContainer,
    TrophyRoad::TrophyRoadRewardsContainer& trophyRoadRewardsContainer,
    TrophyRoad::TrophyRoadRewardEntityStateUpdater& rewardEntityStateUpdater,
    QuestSystemsController& questSystemsController, QuestTargetController& questTargetController) {
    _questsStateUpdater = &questsStateUpdater;
    _questsContainer = &questsContainer;
    _trophyRoadRewardsContainer = &trophyRoadRewardsContainer;
    _rewardEntityStateUpdater = &rewardEntityStateUpdater;
    _questSystemsController = &questSystemsController;
    _questTargetController = &questTargetController;
}

void UIQuestNotificationController::Start() {
    // Without injection nothing is subscribed and the icon keeps the state it had.
    if (_questsStateUpdater == nullptr) {
        return;
    }
    _questState =
        _questsStateUpdater->QuestStateChanged.Subscribe([this](QuestWrapper&) { UpdateNotification(); });
    _rewardState = _rewardEntityStateUpdater->RewardStateChanged.Subscribe(
        [this](TrophyRoad::TrophyRoadRewardWrapper&) { UpdateNotification(); });
    _systemState = _questSystemsController->QuestSystemStateChanged.Subscribe(
        [this](const std::string&, bool) { UpdateNotification(); });
    _enabled = _questTargetController->QuestEnabledChanged.Subscribe(
        [this](QuestWrapper&, bool) { UpdateNotification(); });
    _subscribed = true;
    // Events report changes only, so without this first check a reward already waiting at the
    // start would not show.
    UpdateNotification();
}

// The handlers capture this, so they have to be removed before the object goes. The flag covers a
// Start that never ran or returned early.
void UIQuestNotificationController::OnDestroy() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    _questsStateUpdater->QuestStateChanged.Unsubscribe(_questState);
    _rewardEntityStateUpdater->RewardStateChanged.Unsubscribe(_rewardState);
    _questSystemsController->QuestSystemStateChanged.Unsubscribe(_systemState);
    _questTargetController->QuestEnabledChanged.Unsubscribe(_enabled);
}

// Stops at the first hit. With two ids, where the first has only AVAILABLE quests and no ready
// reward and the second has one COMPLETED quest, the result is true.
bool UIQuestNotificationController::HasSomethingToCollect() const {
    if (_questsContainer == nullptr) {
        return false;
    }
    for (const std::string& collectionId : _questCollectionIds) {
        for (const QuestWrapper* quest : _questsContainer->GetVisibleQuestsByType(collectionId)) {
            if (quest->QuestState() == EQuestState::COMPLETED) {
                return true;
            }
        }
        for (const TrophyRoad::TrophyRoadRewardWrapper* reward :
             _trophyRoadRewardsContainer->Get(collectionId)) {
            // AVAILABLE means different things in the two enums: a reward in that state can be
            // collected, while a quest has to be COMPLETED.
            if (reward->State() == TrophyRoad::ETrophyRewardState::AVAILABLE) {
                return true;
            }
        }
    }
    return false;
}

void UIQuestNotificationController::UpdateNotification() {
    // With no icon the check is skipped altogether.
    if (platform::GameObject* icon = _notificationIcon.Get()) {
        icon->SetActive(HasSomethingToCollect());
    }
}

}  // namespace Dravik::Quests
