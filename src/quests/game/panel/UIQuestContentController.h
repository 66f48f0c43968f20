// The quest list of one panel. On activation it rebuilds the list from the collection's visible
// quests (COMPLETED, then AVAILABLE, then COLLECTED, each in the collection's order), every item
// from the pool, and follows the quests until deactivation: a changed quest is refilled and the
// list slides into its new order; a collected one keeps its place while its points fly to the bar
// (each landing point raises the displayed points) and slides to the end once they have landed; an
// enabled quest joins at its place, a disabled one leaves and the rest close up at once. A tap on
// an item runs the quest's click (GO or collect). Deactivation stops the effects and brings the
// displayed points to the real ones. Template fields: "contentContainer" (the items' parent),
// "positionChanger", "fxSpawner", "itemTemplate".
#pragma once

#include <map>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Ref.h"
#include "quests/library/panel/UIBaseQuestPanelWidget.h"

namespace platform {
class ComponentRegistry;
class GameObject;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Dravik::Quests {

namespace Timer {
class IQuestTimerStrategy;
class QuestResetTimerService;
}  // namespace Timer
namespace TrophyRoad {
class TrophyRoadPointsService;
}
class QuestClickController;
class QuestItemSpawner;
class QuestPanelCollectionIdContainer;
class QuestStateHandler;
class QuestTargetController;
class QuestWrapper;
class QuestsContainer;
class QuestsStateUpdater;
class UIQuestFXCurrencySpawner;
class UIQuestItem;
class UIQuestPositionChanger;

class UIQuestContentController final : public UIBaseQuestPanelWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(QuestClickController& questClickController,
                   TrophyRoad::TrophyRoadPointsService& trophyRoadPointsService,
                   QuestsStateUpdater& questsStateUpdater, QuestsContainer& questsContainer,
                   QuestItemSpawner& questItemSpawner, QuestPanelCollectionIdContainer& idContainer,
                   QuestStateHandler& questStateHandler, Timer::QuestResetTimerService& resetTimerService,
                   QuestTargetController& questTargetController);

    void Activate() override;
    void Deactivate() override;

    // The shown item of a quest, or null.
    [[nodiscard]] UIQuestItem* ItemOf(const QuestWrapper& quest) const;
    [[nodiscard]] const std::map<QuestWrapper*, UIQuestItem*>& Items() const { return _questItems; }

protected:
    void OnDestroy() override;

private:
    void CreateItem(QuestWrapper& quest);
    void Fill(QuestWrapper& quest, UIQuestItem& item);
    void Unsubscribe();
    void OnQuestChanged(QuestWrapper& quest);
    void OnEffectCompleted(QuestWrapper& quest);
    void OnQuestEnabledChanged(QuestWrapper& quest, bool isEnabled);
    void OnCurrencyCollected(int amount);
    void OnReset();
    void DespawnAll();

    platform::Ref<platform::GameObject> _contentContainer;
    platform::Ref<UIQuestPositionChanger> _questPositionChanger;
    platform::Ref<UIQuestFXCurrencySpawner> _questFXCurrencySpawner;
    std::string _questItemTemplate = "ui/quests/quest_item";
    QuestClickController* _questClickController = nullptr;
    TrophyRoad::TrophyRoadPointsService* _trophyRoadPointsService = nullptr;
    QuestsStateUpdater* _questsStateUpdater = nullptr;
    QuestsContainer* _questsContainer = nullptr;
    QuestItemSpawner* _questItemSpawner = nullptr;
    QuestPanelCollectionIdContainer* _idContainer = nullptr;
    QuestStateHandler* _questStateHandler = nullptr;
    Timer::QuestResetTimerService* _resetTimerService = nullptr;
    QuestTargetController* _questTargetController = nullptr;
    std::map<QuestWrapper*, UIQuestItem*> _questItems;
    Timer::IQuestTimerStrategy* _timer = nullptr;
    platform::SubscriptionId _stateChanged = 0;
    platform::SubscriptionId _enabledChanged = 0;
    platform::SubscriptionId _effectCompleted = 0;
    platform::SubscriptionId _currencyCollected = 0;
    platform::SubscriptionId _progressChanged = 0;
    platform::SubscriptionId _reset = 0;
    bool _subscribed = false;
};

}  // namespace Dravik::Quests
