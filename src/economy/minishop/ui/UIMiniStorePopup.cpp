/*
 * Ties the life of a mini store to the signals of the popup around it. Show hands the caller a
 * task backed by _result and opens the popup; ShowStarted then runs Activate, HideStarted ends the
 * task, and HideFinished runs Deactivate. A matching purchase merely calls Hide, so it ends the
 * task by the same path as closing the popup by hand.
 */
#include "economy/minishop/ui/UIMiniStorePopup.h"

#include "economy/store/screen/BaseUIStoreGroupView.h"
#include "monetization/purchases/IPurchasesFacade.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"

namespace brevok::MiniShop {

void UIMiniStorePopup::Register(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIMiniStorePopup>(registry, "UIMiniStorePopup")
        .Field("popup", &UIMiniStorePopup::_popup)
        .Field("groupsViews", &UIMiniStorePopup::_groupsViews)
        .Field("placement", &UIMiniStorePopup::_placement);
}

void UIMiniStorePopup::Awake() {
    Subscribe();
}

void UIMiniStorePopup::Subscribe() {
    // Awake and Show both come here, whichever runs first, and the flag keeps a second call from
    // attaching the handlers twice.
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    if (_popup.Get() == nullptr) {
        _popup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    }
    if (platform::Popup* popup = _popup.Get()) {
        _showStarted = popup->ShowStarted.Subscribe([this] { Activate(); });
        _hideStarted = popup->HideStarted.Subscribe([this] {
            if (_result) {
                _result->TrySetResult(app::EUIFlowExitReason::CANCEL);
            }
        });
        _hideFinished = popup->HideFinished.Subscribe([this] { Deactivate(); });
    }
}

// The handlers capture this, so they are detached before the component goes away. The task is
// ended last, so a caller awaiting Show does not hang when the popup is destroyed without hiding
// first.
void UIMiniStorePopup::OnDestroy() {
    Deactivate();
    if (platform::Popup* popup = _popup.Get()) {
        popup->ShowStarted.Unsubscribe(_showStarted);
        popup->HideStarted.Unsubscribe(_hideStarted);
        popup->HideFinished.Unsubscribe(_hideFinished);
    }
    if (_result) {
        _result->TrySetResult(app::EUIFlowExitReason::CANCEL);
    }
}

platform::Task<app::EUIFlowExitReason> UIMiniStorePopup::Show() {
    Subscribe();
    // A second Show while an earlier task is pending ends that one with CANCEL; emplace below
    // replaces its source, after which nothing here could complete it.
    if (_result) {
        _result->TrySetResult(app::EUIFlowExitReason::CANCEL);
    }
    _result.emplace();
    platform::Task<app::EUIFlowExitReason> task = _result->Task();
    if (platform::Popup* popup = _popup.Get()) {
        popup->Show();
    }
    return task;
}

void UIMiniStorePopup::Hide() {
    if (platform::Popup* popup = _popup.Get()) {
        popup->Hide();
    }
}

void UIMiniStorePopup::Activate() {
    if (_isActive) {
        return;
    }
    _isActive = true;
    for (auto& group : _groupsViews) {
        if (Store::BaseUIStoreGroupView* view = group.Get()) {
            view->SetupBeforeShow(_placement, true);
        }
    }
    if (_purchases != nullptr) {
        _purchaseCompleted = _purchases->PurchaseCompleted.Subscribe(
            [this](const Quenby::Purchases::PaymentData&, const std::string& placement) {
                if (placement == _placement) {
                    Hide();
                }
            });
    }
}

void UIMiniStorePopup::Deactivate() {
    // HideFinished, OnDisable and OnDestroy can follow one another for the same showing. The flag
    // lets the first of them do the work and turns the rest into no-ops, so SetupBeforeHide and
    // Unsubscribe run once per Activate.
    if (!_isActive) {
        return;
    }
    _isActive = false;
    for (auto& group : _groupsViews) {
        if (Store::BaseUIStoreGroupView* view = group.Get()) {
            view->SetupBeforeHide();
        }
    }
    if (_purchases != nullptr) {
        _purchases->PurchaseCompleted.Unsubscribe(_purchaseCompleted);
    }
    _purchaseCompleted = 0;
}

}  // namespace brevok::MiniShop
