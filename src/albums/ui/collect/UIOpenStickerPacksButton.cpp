/*
 * Keeps the open-packs panel in step with the pack queue. Injection and enabling may come in
 * either order, and the later of the two calls Activate, which subscribes to the queue and draws
 * its current state. From then on queue changes pass through Refresh, except while
 * _isPanelHiddenByOpenFlow is set: a tap sets it and NotifyOpenFlowCompleted clears it. Both event
 * handlers capture this, so they are removed when the component is disabled.
 */
#include "albums/ui/collect/UIOpenStickerPacksButton.h"

#include <string>

#include "albums/core/config/AlbumsConfig.h"
#include "albums/core/packs/AlbumStickersPackStyleProvider.h"
#include "albums/core/packs/AlbumsStickerPackQueueStorage.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/View.h"

namespace brevok::App::Albums::UI {

void UIOpenStickerPacksButton::Register(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIOpenStickerPacksButton>(registry, "UIOpenStickerPacksButton")
        .Field("uiContainer", &UIOpenStickerPacksButton::_uiContainer)
        .Field("openButton", &UIOpenStickerPacksButton::_openButton)
        .Field("packIcon", &UIOpenStickerPacksButton::_packIconImage)
        .Field("countText", &UIOpenStickerPacksButton::_countText);
}

void UIOpenStickerPacksButton::Construct(AlbumsStickerPackQueueStorage& queueStorage,
                                         AlbumStickersPackStyleProvider& styleProvider) {
    _queueStorage = &queueStorage;
    _styleProvider = &styleProvider;
    _isInjected = true;
    // Covers the case where OnEnable ran first and could not activate for lack of the queue.
    if (_isEnabled) {
        Activate();
    }
}

void UIOpenStickerPacksButton::OnEnable() {
    _isEnabled = true;
    // The flag keeps a repeated OnEnable from adding a second handler, which would run for the
    // same tap.
    if (platform::Button* button = _openButton.Get(); button != nullptr && !_buttonSubscribed) {
        _buttonSubscribed = true;
        _openClicked = button->Clicked.Subscribe([this] { OnOpenButtonClicked(); });
    }
    if (_isInjected) {
        Activate();
    }
}

void UIOpenStickerPacksButton::OnDisable() {
    _isEnabled = false;
    if (_buttonSubscribed) {
        // Cleared even if the button is gone, so the next OnEnable can subscribe anew.
        _buttonSubscribed = false;
        if (platform::Button* button = _openButton.Get()) {
            button->Clicked.Unsubscribe(_openClicked);
        }
    }
    if (_isInjected) {
        UnsubscribeQueue();
    }
}

void UIOpenStickerPacksButton::OnDestroy() {
    // Does nothing if OnDisable has already unsubscribed; otherwise the queue would keep a handler
    // pointing to a destroyed component.
    UnsubscribeQueue();
}

void UIOpenStickerPacksButton::Activate() {
    // Drops an earlier subscription, so activating again on the same queue does not stack
    // handlers.
    UnsubscribeQueue();
    _queueSubscribed = true;
    _queueCountChanged =
        _queueStorage->QueueCountChanged.Subscribe([this](int count) { OnQueueCountChanged(count); });
    // The event reports changes only, so the present count has to be read here; it is shown
    // without animation.
    Refresh(_queueStorage->Count(), false);
}

void UIOpenStickerPacksButton::UnsubscribeQueue() {
    if (!_queueSubscribed) {
        return;
    }
    _queueSubscribed = false;
    if (_queueStorage != nullptr) {
        _queueStorage->QueueCountChanged.Unsubscribe(_queueCountChanged);
    }
}

void UIOpenStickerPacksButton::Refresh(int count, bool animated) {
    if (platform::Text* text = _countText.Get()) {
        text->SetText(std::to_string(count));
    }
    RefreshPanelState(count > 0, animated);
    if (platform::Image* icon = _packIconImage.Get()) {
        std::string head;
        // The icon follows the head of the queue, not the count passed in. With nothing queued, or
        // before injection, the sprite name is cleared.
        if (_queueStorage != nullptr && _styleProvider != nullptr && _queueStorage->TryGetFirst(head)) {
            icon->SetSpriteName(_styleProvider->GetStyleForPack(head).IconSprite());
        } else {
            icon->SetSpriteName({});
        }
    }
}

void UIOpenStickerPacksButton::RefreshPanelState(bool hasAny, bool animated) {
    platform::View* container = _uiContainer.Get();
    if (container == nullptr) {
        return;
    }
    if (hasAny) {
        // The view's flag has the opposite sense: animated = true is passed on as false.
        container->Show(!animated);
    } else {
        container->Hide(!animated);
    }
}

void UIOpenStickerPacksButton::OnQueueCountChanged(int count) {
    // A change during the open flow is dropped, not stored; NotifyOpenFlowCompleted reads the
    // count afresh.
    if (_isPanelHiddenByOpenFlow) {
        return;
    }
    Refresh(count, true);
}

void UIOpenStickerPacksButton::OnOpenButtonClicked() {
    if (_isPanelHiddenByOpenFlow) {
        return;
    }
    // Locked before the event is raised, so a listener that takes packs from the queue right away
    // does not bring the panel back, and one that ends the flow right away is not locked again
    // afterwards.
    _isPanelHiddenByOpenFlow = true;
    RefreshPanelState(false, true);
    OpenButtonClicked.Invoke();
}

void UIOpenStickerPacksButton::NotifyOpenFlowCompleted() {
    _isPanelHiddenByOpenFlow = false;
    // With 3 packs queued before the tap and one taken during the flow, this shows 2; with none
    // left the panel stays hidden.
    Refresh(_queueStorage != nullptr ? _queueStorage->Count() : 0, true);
}

bool UIOpenStickerPacksButton::IsPanelShown() const {
    const platform::View* container = _uiContainer.Get();
    // Either state of the view counts as shown; without a container the answer is false.
    return container != nullptr && (container->IsVisible() || container->IsShowing());
}

}  // namespace brevok::App::Albums::UI
