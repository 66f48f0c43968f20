/*
 * Keeps a panel's pooled items in step with its quests through _questItems, which maps each shown
 * quest to its item. Construct has to run before Activate, which fills the map and then
 * subscribes; from then on events reach the handlers, which look up the item, refill it through
 * Fill and pass the map to the position changer. _subscribed tells whether the stored subscription
 * ids are live. Deactivate drops the subscriptions but leaves the map filled, and the next
 * Activate returns those items to the pool.
 */
#include "quests/game/panel/UIQuestContentController.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "quests/library/model/QuestDataExtractor.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/model/QuestsContainer.h"
#include "quests/library/panel/QuestItemSpawner.h"
#include "quests/library/panel/QuestPanelCollectionIdContainer.h"
#include "quests/library/panel/UIQuestFXCurrencySpawner.h"
#include "quests/library/panel/UIQuestItem.h"
#include "quests/library/panel/UIQuestPositionChanger.h"
#include "quests/library/systems/QuestStateHandler.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "quests/library/targets/QuestClickController.h"
#include "quests/library/targets/QuestTargetController.h"
#include "quests/library/timer/IQuestTimerStrategy.h"
#include "quests/library/timer/QuestResetTimerService.h"
#include "quests/trophy_road/points/TrophyRoadPointsHandler.h"
#include "quests/trophy_road/points/TrophyRoadPointsService.h"

namespace Dravik::Quests {

namespace {

// Lists the same states as the loop in Activate. Keep the two in step, or a quest enabled while
// the panel is open would be treated differently from one found on activation.
bool IsShownState(EQuestState state) {
    return state == EQuestState::AVAILABLE || state == EQuestState::COMPLETED ||
           state == EQuestState::COLLECTED;
}

}  // namespace

void UIQuestContentController::Register(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIQuestContentController>(registry, "UIQuestContentController")
        .Field("contentContainer", &UIQuestContentController::_contentContainer)
        .Field("positionChanger", &UIQuestContentController::_questPositionChanger)
        .Field("fxSpawner", &UIQuestContentController::_questFXCurrencySpawner)
        .Field("itemTemplate", &UIQuestContentController::_questItemTemplate);
}

// Stores addresses without taking ownership, so the services must outlive their use here. All
// pointers are set together, which is why the other methods test _idContainer alone to learn
// whether injection has happened.
void UIQuestContentController::Construct(QuestClickController& questClickController,
                                         TrophyRoad::TrophyRoadPointsService& trophyRoadPointsService,
                                         QuestsStateUpdater& questsStateUpdater,
                                         QuestsContainer& questsContainer, QuestItemSpawner& questItemSpawner,
                                         QuestPanelCollectionIdContainer& idContainer,
                                         QuestStateHandler& questStateHandler,
                                         Timer::QuestResetTimerService& resetTimerService,
                                         QuestTargetController& questTargetController) {
    _questClickController = &questClickController;
    _trophyRoadPointsService = &trophyRoadPointsService;
    _questsStateUpdater = &questsStateUpdater;
    _questsContainer = &questsContainer;
    _questItemSpawner = &questItemSpawner;
    _idContainer = &idContainer;
    _questStateHandler = &questStateHandler;
    _resetTimerService = &resetTimerService;
    _questTargetController = &questTargetController;
}

UIQuestItem* UIQuestContentController::ItemOf(const QuestWrapper& quest) const {
    // The map's keys are non-const pointers, hence the cast. Only the address is compared; the
    // quest is not modified.
    const auto found = _questItems.find(const_cast<QuestWrapper*>(&quest));
    return found != _questItems.end() ? found->second : nullptr;
}

// Items go back to the spawner before the map that holds them is cleared. The position changer is
// emptied too, so that it keeps no quest whose item is gone.
void UIQuestContentController::DespawnAll() {
    for (auto& [quest, item] : _questItems) {
        if (item != nullptr) {
            _questItemSpawner->Despawn(*item);
        }
    }
    _questItems.clear();
    if (UIQuestPositionChanger* changer = _questPositionChanger.Get()) {
        changer->ClearQuests();
    }
}

void UIQuestContentController::Activate() {
    if (_idContainer == nullptr) {
        platform::Log::Error("UIQuestContentController", "Activate", "the panel's list was never injected");
        return;
    }
    // Makes a second Activate without a Deactivate harmless: old handlers and items go first, so
    // no event is handled twice and no quest gets two items.
    Unsubscribe();
    DespawnAll();
    const std::string& collectionId = _idContainer->CollectionId();
    const std::vector<QuestWrapper*> visible = _questsContainer->GetVisibleQuestsByType(collectionId);
    // One pass per state keeps the collection's order inside each state. Visible quests A
    // (AVAILABLE), B (COMPLETED), C (COLLECTED), D (AVAILABLE) are created as B, A, D, C; a quest
    // in another state gets no item.
    for (EQuestState state : {EQuestState::COMPLETED, EQuestState::AVAILABLE, EQuestState::COLLECTED}) {
        for (QuestWrapper* quest : visible) {
            if (quest->QuestState() == state) {
                CreateItem(*quest);
            }
        }
    }

    // Subscribing after the build keeps the handlers from running on a half-filled map.
    _stateChanged = _questsStateUpdater->QuestStateChanged.Subscribe(
        [this](QuestWrapper& quest) { OnQuestChanged(quest); });
    _enabledChanged = _questTargetController->QuestEnabledChanged.Subscribe(
        [this](QuestWrapper& quest, bool isEnabled) { OnQuestEnabledChanged(quest, isEnabled); });
    if (UIQuestFXCurrencySpawner* fx = _questFXCurrencySpawner.Get()) {
        _effectCompleted = fx->Completed.Subscribe([this](QuestWrapper& quest) { OnEffectCompleted(quest); });
        _currencyCollected =
            fx->CurrencyCollected.Subscribe([this](int amount) { OnCurrencyCollected(amount); });
    }
    // The two numbers are ignored because Fill extracts the quest's data anew.
    _progressChanged = _questStateHandler->QuestProgressChanged.Subscribe(
        [this](QuestWrapper& quest, int, int) { OnQuestChanged(quest); });
    // A collection without a reset timer leaves _timer null, and Unsubscribe then skips it.
    if (_resetTimerService->Has(collectionId)) {
        _timer = &_resetTimerService->Get(collectionId);
        _reset = _timer->Reset.Subscribe([this](const std::string&) { OnReset(); });
    }
    _subscribed = true;
}

void UIQuestContentController::Unsubscribe() {
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    _questsStateUpdater->QuestStateChanged.Unsubscribe(_stateChanged);
    _questTargetController->QuestEnabledChanged.Unsubscribe(_enabledChanged);
    if (UIQuestFXCurrencySpawner* fx = _questFXCurrencySpawner.Get()) {
        fx->Completed.Unsubscribe(_effectCompleted);
        fx->CurrencyCollected.Unsubscribe(_currencyCollected);
    }
    _questStateHandler->QuestProgressChanged.Unsubscribe(_progressChanged);
    // Asks the service again before using the stored pointer, since a timer the service no longer
    // has must not be touched through it.
    if (_timer != nullptr && _resetTimerService->Has(_idContainer->CollectionId())) {
        _timer->Reset.Unsubscribe(_reset);
    }
    _timer = nullptr;
}

// Unsubscribing comes first, so whatever Clear raises cannot reach OnCurrencyCollected and add
// displayed points after they were reset.
void UIQuestContentController::Deactivate() {
    Unsubscribe();
    if (_idContainer != nullptr && _trophyRoadPointsService->Has(_idContainer->CollectionId())) {
        _trophyRoadPointsService->Get(_idContainer->CollectionId()).ResetFakePoints();
    }
    if (UIQuestFXCurrencySpawner* fx = _questFXCurrencySpawner.Get()) {
        fx->Clear();
    }
}

void UIQuestContentController::OnDestroy() {
    if (_idContainer != nullptr) {
        Unsubscribe();
    }
}

void UIQuestContentController::CreateItem(QuestWrapper& quest) {
    // Without a container set in the template, items are placed under the panel's own object.
    platform::GameObject* parent =
        _contentContainer.Get() != nullptr ? _contentContainer.Get() : &GetGameObject();
    UIQuestItem* item = _questItemSpawner->Spawn(_questItemTemplate, *parent);
    // A quest whose item could not be spawned stays out of the map, so later events for it are
    // ignored.
    if (item == nullptr) {
        return;
    }
    // Named after its quest, so input scripts and screenshots can address one item.
    item->GetGameObject().SetName(quest.Id());
    // Must precede UpdateQuestPositions, which gets the map and would otherwise miss the new item.
    // The true passed there places the list at once; false lets it slide.
    _questItems[&quest] = item;
    if (UIQuestPositionChanger* changer = _questPositionChanger.Get()) {
        changer->Add(quest);
        changer->UpdateQuestPositions(_questItems, true);
    }
    Fill(quest, *item);
}

// The callback holds the quest by reference, so the quest must live as long as the item can be
// tapped.
void UIQuestContentController::Fill(QuestWrapper& quest, UIQuestItem& item) {
    item.UpdateContent(QuestDataExtractor::Extract(quest),
                       [this, &quest] { _questClickController->TryExecute(quest); });
}

// Serves both state and progress events. A quest without an item here, such as one from another
// collection, is dropped by the lookup.
void UIQuestContentController::OnQuestChanged(QuestWrapper& quest) {
    UIQuestItem* item = ItemOf(quest);
    if (item == nullptr) {
        return;
    }
    Fill(quest, *item);
    UIQuestPositionChanger* changer = _questPositionChanger.Get();
    if (quest.QuestState() == EQuestState::COLLECTED) {
        platform::Log::Info("UIQuestContentController", "OnQuestChanged",
                            "'" + quest.Id() + "' collected: " + std::to_string(quest.TrophyRewardAmount()) +
                                " points fly to the bar");
        if (UIQuestFXCurrencySpawner* fx = _questFXCurrencySpawner.Get()) {
            fx->SpawnFor(*item, quest);
        }
        // Only the order is recorded now; the visible move waits for OnEffectCompleted, so the
        // item stays put while its points fly.
        if (changer != nullptr) {
            changer->UpdateQuestOrderWithoutMoving();
        }
        return;
    }
    if (changer != nullptr) {
        changer->UpdateQuestPositions(_questItems, false);
    }
}

// The item may have left during the flight, for example when its quest was disabled, hence the
// lookup. The points are read just for the log; OnCurrencyCollected has already raised them.
void UIQuestContentController::OnEffectCompleted(QuestWrapper& quest) {
    UIQuestItem* item = ItemOf(quest);
    if (item == nullptr) {
        return;
    }
    const std::string& collectionId = _idContainer->CollectionId();
    if (_trophyRoadPointsService->Has(collectionId)) {
        const TrophyRoad::TrophyRoadPointsHandler& points = _trophyRoadPointsService->Get(collectionId);
        platform::Log::Info("UIQuestContentController", "OnEffectCompleted",
                            "'" + quest.Id() + "' landed: displayed points " +
                                std::to_string(points.FakePoints()) + " of " +
                                std::to_string(points.Points()));
    }
    Fill(quest, *item);
    if (UIQuestPositionChanger* changer = _questPositionChanger.Get()) {
        changer->UpdateQuestPositions(_questItems, false);
    }
}

void UIQuestContentController::OnQuestEnabledChanged(QuestWrapper& quest, bool isEnabled) {
    // Needed because the branch below creates items: without it, another collection's quest would
    // join this list.
    if (quest.QuestsCollectionId() != _idContainer->CollectionId()) {
        return;
    }
    UIQuestItem* item = ItemOf(quest);
    if (isEnabled && item == nullptr && IsShownState(quest.QuestState())) {
        CreateItem(quest);
        return;
    }
    if (!isEnabled && item != nullptr) {
        _questItemSpawner->Despawn(*item);
        // The quest leaves both the map and the changer before the rest are placed again, so no
        // gap is kept for it. With no items left there is nothing to place.
        _questItems.erase(&quest);
        if (UIQuestPositionChanger* changer = _questPositionChanger.Get()) {
            changer->Remove(quest);
            if (!_questItems.empty()) {
                changer->UpdateQuestPositions(_questItems, true);
            }
        }
    }
}

// Refreshes the order alone; contents are refilled when a quest's own event reaches
// OnQuestChanged.
void UIQuestContentController::OnReset() {
    if (UIQuestPositionChanger* changer = _questPositionChanger.Get()) {
        changer->UpdateQuestPositions(_questItems, false);
    }
}

// Raises the displayed points, not the real ones: landings of 3, 3 and 4 add 10 to the display in
// steps. Deactivate ends any difference with ResetFakePoints.
void UIQuestContentController::OnCurrencyCollected(int amount) {
    const std::string& collectionId = _idContainer->CollectionId();
    if (_trophyRoadPointsService->Has(collectionId)) {
        _trophyRoadPointsService->Get(collectionId).AddFakePoints(amount);
    }
}

}  // namespace Dravik::Quests
