/*
 * Shows one sticker through either of two cards, chosen by its unlocked flag, and passes button
 * clicks on as the slot's own event. SetData stores the config before it calls ShowData, because
 * the open card is filled from the stored pointer; UpdateData takes the same path with the config
 * already held. Visibility of the slot as a whole lives in its canvas group, apart from the alpha
 * that each card sets for itself.
 */
#include "albums/ui/stickers/UIStickerCardSlot.h"

#include "albums/core/config/AlbumsConfig.h"
#include "albums/ui/stickers/UIStickerCard.h"
#include "albums/ui/stickers/UIStickerLockedCard.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"

namespace brevok::App::Albums::UI {
namespace {
// StickerId returns a reference, so the result for an empty slot needs an object that outlives the
// call.
const std::string NoStickerId;
}

void UIStickerCardSlot::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors&) {
    registry.Register<UIStickerCardSlot>("UIStickerCardSlot")
        .Field("canvasGroup", &UIStickerCardSlot::_canvasGroup)
        .Field("card", &UIStickerCardSlot::_card)
        .Field("lockedCard", &UIStickerCardSlot::_lockedCard)
        .Field("cardButton", &UIStickerCardSlot::_cardButton);
}

void UIStickerCardSlot::Awake() {
    if (_canvasGroup.Get() == nullptr) {
        _canvasGroup =
            platform::Ref<platform::CanvasGroup>(GetGameObject().GetComponent<platform::CanvasGroup>());
    }
    if (_cardButton.Get() == nullptr) {
        _cardButton = platform::Ref<platform::Button>(GetGameObject().GetComponent<platform::Button>());
    }
}

void UIStickerCardSlot::OnEnable() {
    platform::Button* button = _cardButton.Get();
    // The flag allows one subscription at a time; a second one would overwrite the stored id, and
    // the first could no longer be removed.
    if (button == nullptr || _buttonSubscribed) {
        return;
    }
    _buttonSubscribed = true;
    _buttonClicked = button->Clicked.Subscribe([this] { Clicked.Invoke(*this); });
}

void UIStickerCardSlot::OnDisable() {
    if (!_buttonSubscribed) {
        return;
    }
    _buttonSubscribed = false;
    if (platform::Button* button = _cardButton.Get()) {
        button->Clicked.Unsubscribe(_buttonClicked);
    }
}

const std::string& UIStickerCardSlot::StickerId() const {
    return _stickerConfig != nullptr ? _stickerConfig->Id() : NoStickerId;
}

void UIStickerCardSlot::SetData(const StickerConfig& config, const StickerRuntimeData& data) {
    _stickerConfig = &config;
    ShowData(data);
    SetSlotActive(true);
}

void UIStickerCardSlot::UpdateData(const StickerRuntimeData& data) {
    ShowData(data);
}

void UIStickerCardSlot::ShowData(const StickerRuntimeData& data) {
    _stickerRuntimeData = data;
    UIStickerCard* card = _card.Get();
    UIStickerLockedCard* locked = _lockedCard.Get();
    if (data.IsUnlocked) {
        if (locked != nullptr) {
            locked->SetActive(false);
        }
        if (card != nullptr) {
            card->SetActive(true);
            // UpdateData on a slot without a config still switches to the open card but leaves its
            // contents as they were. The locked card needs no such check, as it takes only the
            // runtime data.
            if (_stickerConfig != nullptr) {
                card->SetData(*_stickerConfig, data);
            }
        }
        return;
    }
    if (card != nullptr) {
        card->SetActive(false);
    }
    if (locked != nullptr) {
        locked->SetActive(true);
        locked->SetData(data);
    }
}

void UIStickerCardSlot::ClearData() {
    _stickerConfig = nullptr;
    _stickerRuntimeData.reset();
    if (UIStickerCard* card = _card.Get()) {
        card->ClearData();
    }
    if (UIStickerLockedCard* locked = _lockedCard.Get()) {
        locked->ClearData();
    }
    SetSlotActive(false);
}

void UIStickerCardSlot::SetSlotActive(bool active) {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        // Alpha alone only changes the look; the other two settings stop an empty slot from taking
        // clicks or blocking what lies behind it.
        group->SetAlpha(active ? 1.0f : 0.0f);
        group->SetInteractable(active);
        group->SetBlocksRaycasts(active);
    }
}

bool UIStickerCardSlot::IsSlotActive() const {
    const platform::CanvasGroup* group = _canvasGroup.Get();
    // Without a canvas group this is false even after SetData.
    return group != nullptr && group->Alpha() > 0.0f && group->Interactable();
}

}  // namespace brevok::App::Albums::UI
