/*
 * Drives the popup's life from the platform popup's events. Show activates the object, the popup's
 * ShowStarted leads to OnShowStarted, and from then on OnSnapshot passes the controller's
 * snapshots to the views. Both HideFinished and OnDestroy end in Finish, whose flag keeps Closed
 * from being raised twice. Construct has to run before the show starts, or the popup appears
 * without listening to anything.
 */
#include "quests/battle_pass/ui/UIBattlePassPopup.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"
#include "quests/battle_pass/screen/BattlePassScreenController.h"
#include "quests/battle_pass/season/BattlePassPopupSeasonChangeWatcher.h"
#include "quests/battle_pass/ui/BaseUIBattlePassWidget.h"
#include "quests/battle_pass/ui/UIBattlePassGlobalProgressbar.h"
#include "quests/battle_pass/ui/UIBattlePassScrollView.h"

namespace brevok::BattlePass {

void UIBattlePassPopup::Register(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattlePassPopup>(registry, "UIBattlePassPopup")
        .Field("closeButton", &UIBattlePassPopup::_closeButton)
        .Field("scrollView", &UIBattlePassPopup::_scrollView)
        .Field("globalProgressbar", &UIBattlePassPopup::_globalProgressbar)
        .Field("widgets", &UIBattlePassPopup::_widgets);
}

void UIBattlePassPopup::Construct(BattlePassScreenController& screen,
                                  BattlePassPopupSeasonChangeWatcher& watcher) {
    _screenController = &screen;
    _seasonChangeWatcher = &watcher;
}

void UIBattlePassPopup::Awake() {
    _uiPopup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    if (platform::Popup* popup = _uiPopup.Get()) {
        _showStarted = popup->ShowStarted.Subscribe([this] { OnShowStarted(); });
        _hideFinished = popup->HideFinished.Subscribe([this] { Finish(); });
    }
    if (platform::Button* close = _closeButton.Get()) {
        _closeClicked = close->Clicked.Subscribe([this] { Close(); });
    }
}

void UIBattlePassPopup::OnDestroy() {
    // Covers a popup destroyed before its hide has finished; after a normal hide this call returns
    // at once.
    Finish();
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->ShowStarted.Unsubscribe(_showStarted);
        popup->HideFinished.Unsubscribe(_hideFinished);
    }
    if (platform::Button* close = _closeButton.Get()) {
        close->Clicked.Unsubscribe(_closeClicked);
    }
}

void UIBattlePassPopup::Show(std::string_view placement) {
    // Stored before the popup is shown, because OnShowStarted passes it to the controller.
    _placement = std::string(placement);
    // A spawned popup starts inactive; its parts wake with it.
    GetGameObject().SetActive(true);
    // Awake fills this reference, so it is read after the activation above.
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Show();
    }
}

void UIBattlePassPopup::Close() {
    // Repeated clicks, or a Close during the hide animation, do not start a second hide.
    if (platform::Popup* popup = _uiPopup.Get();
        popup != nullptr && !popup->IsHidden() && !popup->IsHiding()) {
        popup->Hide();
    }
}

void UIBattlePassPopup::OnShowStarted() {
    // A repeated ShowStarted while listening must not subscribe again: the new id would overwrite
    // the one Finish needs to unsubscribe.
    if (_screenController == nullptr || _listening) {
        return;
    }
    _listening = true;
    _snapshotChanged = _screenController->SnapshotChanged.Subscribe(
        [this](const BattlePassScreenSnapshotPtr& snapshot) { OnSnapshot(snapshot); });
    if (_seasonChangeWatcher != nullptr) {
        _seasonChangeWatcher->Start();
    }
    // Comes after the subscription so that the first snapshot is received, and before the list is
    // centred so that its rows already exist. The controller must hold a snapshot once this
    // returns, since it is dereferenced below.
    _screenController->OnScreenOpened(_placement);
    if (UIBattlePassScrollView* list = _scrollView.Get()) {
        list->OnScreenOpened(*_screenController->Snapshot());
    }
}

void UIBattlePassPopup::OnSnapshot(const BattlePassScreenSnapshotPtr& snapshot) {
    if (snapshot == nullptr) {
        return;
    }
    if (UIBattlePassScrollView* list = _scrollView.Get()) {
        list->SetContent(snapshot);
    }
    if (UIBattlePassGlobalProgressbar* bar = _globalProgressbar.Get()) {
        bar->SetContent(snapshot);
    }
    for (auto& widget : _widgets) {
        if (BaseUIBattlePassWidget* view = widget.Get()) {
            view->SetContent(*snapshot);
        }
    }
}

void UIBattlePassPopup::Finish() {
    if (_finished) {
        return;
    }
    if (_listening) {
        _listening = false;
        _screenController->SnapshotChanged.Unsubscribe(_snapshotChanged);
        if (_seasonChangeWatcher != nullptr) {
            _seasonChangeWatcher->Stop();
        }
    }
    // A popup that was never constructed leaves without raising Closed.
    if (_seasonChangeWatcher == nullptr && _screenController == nullptr) {
        return;
    }
    // Set before the handlers run, so a handler that destroys the popup comes back into Finish and
    // returns at the top.
    _finished = true;
    Closed.Invoke();
    Closed.Clear();
}

}  // namespace brevok::BattlePass
