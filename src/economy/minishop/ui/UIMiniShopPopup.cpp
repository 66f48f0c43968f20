/*
 * Runs each showing of the popup as one task. Show ends any earlier showing, takes over the new
 * amount source, fills the item and source groups and then shows the popup. The start of hiding
 * completes the task with the stored exit reason, and the end of hiding releases the amount
 * source. The exit reason therefore has to be in place before hiding starts.
 */
#include "economy/minishop/ui/UIMiniShopPopup.h"

#include "economy/minishop/ui/UIMiniShopItemGroup.h"
#include "economy/minishop/ui/UIMiniShopSourceGroup.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Popup.h"

namespace brevok::MiniShop {

void UIMiniShopPopup::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIMiniShopPopup>("UIMiniShopPopup")
        .Field("popup", &UIMiniShopPopup::_popup)
        .Field("closeButton", &UIMiniShopPopup::_closeButton)
        .Field("interactionBlocker", &UIMiniShopPopup::_interactionBlocker)
        .Field("itemGroup", &UIMiniShopPopup::_itemGroup)
        .Field("sourceGroup", &UIMiniShopPopup::_sourceGroup);
}

void UIMiniShopPopup::Awake() {
    Subscribe();
}

void UIMiniShopPopup::Subscribe() {
    // Both Awake and Show come through here; the flag keeps the second call from registering every
    // handler twice.
    if (_subscribed) {
        return;
    }
    _subscribed = true;
    if (_popup.Get() == nullptr) {
        _popup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    }
    if (platform::Popup* popup = _popup.Get()) {
        _hideStarted = popup->HideStarted.Subscribe([this] {
            if (_result) {
                _result->TrySetResult(_exitReason);
            }
        });
        _hideFinished = popup->HideFinished.Subscribe([this] { DisposeAmountSource(); });
    }
    if (platform::Button* close = _closeButton.Get()) {
        _closeClicked = close->Clicked.Subscribe([this] {
            if (platform::Popup* popup = _popup.Get()) {
                popup->Hide();
            }
        });
    }
    if (UIMiniShopSourceGroup* group = _sourceGroup.Get()) {
        _navigation = group->NavigationRequested.Subscribe(
            [this](const MiniShopSourceData& data) { NavigationRequested.Invoke(data); });
    }
}

void UIMiniShopPopup::OnDestroy() {
    DisposeAmountSource();
    if (platform::Popup* popup = _popup.Get()) {
        popup->HideStarted.Unsubscribe(_hideStarted);
        popup->HideFinished.Unsubscribe(_hideFinished);
    }
    if (platform::Button* close = _closeButton.Get()) {
        close->Clicked.Unsubscribe(_closeClicked);
    }
    if (UIMiniShopSourceGroup* group = _sourceGroup.Get()) {
        group->NavigationRequested.Unsubscribe(_navigation);
    }
    // A popup destroyed while showing ends its flow as it stood.
    if (_result) {
        _result->TrySetResult(_exitReason);
    }
}

platform::Task<app::EUIFlowExitReason> UIMiniShopPopup::Show(
    std::string itemType, std::unique_ptr<MiniShopItemAmountSource> amountSource,
    const std::vector<MiniShopSourceData>& sources) {
    // Subscribed before the show, so a popup spawned inactive still hears its own hide.
    Subscribe();
    // An earlier showing is answered with its own exit reason, so this has to come before the
    // reset to CANCEL below. Replacing the result then gives the new showing a task of its own.
    if (_result) {
        _result->TrySetResult(_exitReason);
    }
    _result.emplace();
    platform::Task<app::EUIFlowExitReason> task = _result->Task();
    // The old source goes first, while its pointer and subscription id are still held; the move
    // would overwrite the pointer.
    DisposeAmountSource();
    _amountSource = std::move(amountSource);
    // The close button hides the popup without setting a reason, so this default is what its flow
    // reports.
    _exitReason = app::EUIFlowExitReason::CANCEL;
    if (_amountSource) {
        _amountChanged = _amountSource->AmountChanged.Subscribe([this](int amount) {
            if (UIMiniShopItemGroup* group = _itemGroup.Get()) {
                group->SetupAmount(amount);
            }
        });
    }
    SetInteractionBlocked(false);
    if (UIMiniShopItemGroup* group = _itemGroup.Get()) {
        // The subscription above only delivers later changes, so the starting amount is read here;
        // without a source it is 0.
        group->Setup(itemType, _amountSource ? _amountSource->Amount() : 0);
    }
    if (UIMiniShopSourceGroup* group = _sourceGroup.Get()) {
        group->Setup(sources);
    }
    if (platform::Popup* popup = _popup.Get()) {
        popup->Show();
    }
    return task;
}

void UIMiniShopPopup::Hide(app::EUIFlowExitReason exitReason) {
    // Stored before hiding because the HideStarted handler reads it; the other way round, a
    // NAVIGATE exit could be reported as CANCEL.
    _exitReason = exitReason;
    if (platform::Popup* popup = _popup.Get()) {
        popup->Hide();
    }
}

void UIMiniShopPopup::SetInteractionBlocked(bool blocked) {
    if (platform::CanvasGroup* blocker = _interactionBlocker.Get()) {
        blocker->SetBlocksRaycasts(blocked);
    }
}

void UIMiniShopPopup::DisposeAmountSource() {
    if (!_amountSource) {
        return;
    }
    // The event belongs to the source, so the handler is removed before the source is destroyed.
    _amountSource->AmountChanged.Unsubscribe(_amountChanged);
    _amountSource->Dispose();
    _amountSource.reset();
    _amountChanged = 0;
}

}  // namespace brevok::MiniShop
