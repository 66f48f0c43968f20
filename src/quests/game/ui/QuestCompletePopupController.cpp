/*
 * Completed quests go into a queue that a single coroutine empties, one popup at a time. The event
 * callback only appends and starts the coroutine when none is running, so quests that complete
 * while a popup shows wait their turn. The coroutine can outlast the controller, so it carries a
 * shared flag and checks it after each wait before touching the controller again.
 */
#include "quests/game/ui/QuestCompletePopupController.h"

#include "menu/shell/PopupDISpawnService.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"
#include "quests/game/ui/UIQuestCompletePopup.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/systems/QuestsStateUpdater.h"

namespace brevok::Quests {

QuestCompletePopupController::QuestCompletePopupController(
    Dravik::Quests::QuestsStateUpdater& questsStateUpdater, Menu::IGamePopupDiSpawnService& popupSpawnService)
    : _questsStateUpdater(questsStateUpdater), _popupSpawnService(popupSpawnService) {}

QuestCompletePopupController::~QuestCompletePopupController() {
    *_alive = false;
}

void QuestCompletePopupController::Initialize() {
    _stateChanged = _questsStateUpdater.QuestStateChanged.Subscribe(
        [this](Dravik::Quests::QuestWrapper& quest) { OnQuestStateChanged(quest); });
}

void QuestCompletePopupController::Dispose() {
    _questsStateUpdater.QuestStateChanged.Unsubscribe(_stateChanged);
    _stateChanged = 0;
    _disposeCts.Cancel();
    _pendingQuests.clear();
    _isProcessingQueue = false;
    *_alive = false;
}

void QuestCompletePopupController::OnQuestStateChanged(Dravik::Quests::QuestWrapper& quest) {
    if (quest.QuestState() != Dravik::Quests::EQuestState::COMPLETED) {
        return;
    }
    // The queue borrows the wrapper, which must stay alive until its popup has finished showing.
    // If A and then B complete, A's popup opens while B waits here, and the running loop picks B
    // up later.
    _pendingQuests.push_back(&quest);
    if (!_isProcessingQueue) {
        StartProcessing();
    }
}

void QuestCompletePopupController::StartProcessing() {
    ProcessQueue(*this, _alive).Forget();
}

platform::Task<void> QuestCompletePopupController::ProcessQueue(QuestCompletePopupController& self,
                                                                std::shared_ptr<bool> alive) {
    if (self._isProcessingQueue) {
        co_return;
    }
    // Set before the first await, so a quest that completes during the wait sees a running loop
    // and does not start a second one.
    self._isProcessingQueue = true;
    while (!self._pendingQuests.empty()) {
        auto* popup = self._popupSpawnService.SpawnPopup<UI::UIQuestCompletePopup>(
            UI::UIQuestCompletePopup::POPUP_NAME, true);
        Dravik::Quests::QuestWrapper* quest = self._pendingQuests.front();
        self._pendingQuests.pop_front();
        // The quest has already left the queue, so a failed spawn costs this one announcement and
        // the loop moves on instead of retrying forever.
        if (popup == nullptr) {
            platform::Log::Error("QuestCompletePopupController", "ProcessQueue",
                                 "no completed-quest popup for '" + quest->Id() + "'");
            continue;
        }
        bool canceled = false;
        try {
            co_await popup->Show(*quest, self._disposeCts.Token());
        } catch (const platform::OperationCanceledError&) {
            canceled = true;
        }
        // The controller may have been disposed while the popup showed.
        if (!*alive) {
            co_return;
        }
        if (canceled) {
            break;
        }
    }
    self._isProcessingQueue = false;
    // Quests can be waiting here only after the break, because the loop otherwise runs until the
    // queue is empty. The flag is cleared first, or the new run would return at once.
    if (!self._pendingQuests.empty()) {
        self.StartProcessing();
    }
}

}  // namespace brevok::Quests
