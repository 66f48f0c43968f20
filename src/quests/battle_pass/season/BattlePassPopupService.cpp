/*
 * Ties one spawned popup to one completion source, both set in ShowPopup and both dropped in
 * OnClosed, which runs from the popup's Closed event.
 */
#include "quests/battle_pass/season/BattlePassPopupService.h"

#include "menu/shell/PopupDISpawnService.h"
#include "platform/ui/Popup.h"
#include "quests/battle_pass/season/IBattlePassPopup.h"

namespace brevok::BattlePass {

void BattlePassPopupService::ShowPopup(std::string_view placement) {
    if (_popup != nullptr) {
        return;
    }
    IBattlePassPopup* popup = _popups.SpawnPopup<IBattlePassPopup>(PopupName, true);
    if (popup == nullptr) {
        return;
    }
    _popup = popup;
    // Source and subscription exist before Show, so a close raised while showing still completes
    // the task.
    _closing = std::make_shared<platform::TaskCompletionSource<void>>();
    _closedSubscription = _popup->Closed.Subscribe([this] { OnClosed(); });
    _popup->Show(placement);
}

platform::Task<void> BattlePassPopupService::WaitForCloseAsync() {
    if (_closing == nullptr) {
        platform::TaskCompletionSource<void> done;
        done.TrySetResult();
        return done.Task();
    }
    return _closing->Task();
}

platform::Task<void> BattlePassPopupService::ClosePopup() {
    // Taken before Close, since OnClosed may run inside it and drop the source.
    platform::Task<void> closing = WaitForCloseAsync();
    if (_popup != nullptr) {
        _popup->Close();
    }
    return closing;
}

void BattlePassPopupService::OnClosed() {
    if (_popup == nullptr) {
        return;
    }
    _popup->Closed.Unsubscribe(_closedSubscription);
    _popup = nullptr;
    _closedSubscription = 0;
    // Moved out before completing, so code resumed by the result finds no popup open and may call
    // ShowPopup again.
    const std::shared_ptr<platform::TaskCompletionSource<void>> closing = std::move(_closing);
    _closing.reset();
    closing->TrySetResult();
}

}  // namespace brevok::BattlePass
