/*
 * Ties a popup reference, its Closed subscription and a completion source to the life of one
 * popup. ShowPopup sets up all three and OnClosed takes them down, whoever caused the close.
 */
#include "quests/battle_pass/screen/BattlePassPopupService.h"

#include "menu/shell/PopupDISpawnService.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Log.h"
#include "quests/battle_pass/ui/UIBattlePassPopup.h"

namespace brevok::BattlePass {

namespace {
platform::Task<void> Completed() {
    co_return;
}
}  // namespace

BattlePassPopupService::BattlePassPopupService(Menu::IGamePopupDiSpawnService& popups) : _popups(popups) {}

BattlePassPopupService::~BattlePassPopupService() {
    // The handler captures this, so it must not stay on a popup that outlives the service.
    if (UIBattlePassPopup* popup = _popup.Get()) {
        popup->Closed.Unsubscribe(_closedSubscription);
    }
}

bool BattlePassPopupService::IsPopupOpen() const {
    return _popup.IsAlive();
}

void BattlePassPopupService::ShowPopup(std::string_view placement) {
    if (IsPopupOpen()) {
        return;
    }
    auto* popup = _popups.SpawnPopup<UIBattlePassPopup>(UIBattlePassPopup::PopupName, true);
    if (popup == nullptr) {
        platform::Log::Error("BattlePassPopupService", "ShowPopup", "no battle pass popup to show");
        return;
    }
    _popup = platform::Ref<UIBattlePassPopup>(popup);
    // The source and the subscription are in place before Show, so a close during Show is still
    // noticed.
    _closed = std::make_shared<platform::TaskCompletionSource<void>>();
    _closedSubscription = popup->Closed.Subscribe([this] { OnClosed(); });
    popup->Show(placement);
}

platform::Task<void> BattlePassPopupService::WaitForCloseAsync() {
    if (!IsPopupOpen() || _closed == nullptr) {
        return Completed();
    }
    return _closed->Task();
}

platform::Task<void> BattlePassPopupService::ClosePopup() {
    // Close may run OnClosed before it returns, and a new popup could follow; taking the task
    // first ties it to the popup being closed.
    platform::Task<void> closed = WaitForCloseAsync();
    if (UIBattlePassPopup* popup = _popup.Get()) {
        popup->Close();
    }
    return closed;
}

void BattlePassPopupService::OnClosed() {
    if (UIBattlePassPopup* popup = _popup.Get()) {
        popup->Closed.Unsubscribe(_closedSubscription);
    }
    _closedSubscription = 0;
    _popup.Reset();
    // The state is emptied before the result is set, so a waiter that resumes at once can call
    // ShowPopup without its new source being wiped here.
    auto closed = std::move(_closed);
    _closed.reset();
    if (closed != nullptr) {
        closed->TrySetResult();
    }
}

}  // namespace brevok::BattlePass
