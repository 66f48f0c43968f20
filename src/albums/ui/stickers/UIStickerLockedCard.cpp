/*
 * Keeps a copy of a locked sticker's runtime data and passes its rarity to the star widget.
 * Filling and showing are separate: SetData leaves the alpha alone, and SetActive leaves the data
 * alone, so the owner calls both.
 */
#include "albums/ui/stickers/UIStickerLockedCard.h"

#include "albums/ui/stickers/UIStickerRarityWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace brevok::App::Albums::UI {

void UIStickerLockedCard::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors&) {
    registry.Register<UIStickerLockedCard>("UIStickerLockedCard")
        .Field("canvasGroup", &UIStickerLockedCard::_canvasGroup)
        .Field("rarityWidget", &UIStickerLockedCard::_rarityWidget);
}

void UIStickerLockedCard::Awake() {
    // A group bound by the template wins; the object's own is looked up only when that field is
    // empty.
    if (_canvasGroup.Get() == nullptr) {
        _canvasGroup =
            platform::Ref<platform::CanvasGroup>(GetGameObject().GetComponent<platform::CanvasGroup>());
    }
}

void UIStickerLockedCard::SetData(const StickerRuntimeData& data) {
    // Stored before the widget check, so the getter returns the data even on a card without stars.
    _stickerRuntimeData = data;
    if (UIStickerRarityWidget* rarity = _rarityWidget.Get()) {
        rarity->SetRarity(data.Rarity);
    }
}

void UIStickerLockedCard::SetActive(bool active) {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(active ? 1.0f : 0.0f);
    }
}

}  // namespace brevok::App::Albums::UI
