/*
 * Shows one sticker on a card by passing its config, rarity and viewed state to the child widgets.
 * The config is kept as a pointer and must stay alive until the next SetData or ClearData, while
 * the runtime data is copied.
 */
#include "albums/ui/stickers/UIStickerCard.h"

#include "albums/core/config/AlbumsConfig.h"
#include "albums/ui/stickers/UIStickerInfoItem.h"
#include "albums/ui/stickers/UIStickerRarityWidget.h"
#include "albums/ui/widgets/UINotifierWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"

namespace brevok::App::Albums::UI {

void UIStickerCard::Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors&) {
    registry.Register<UIStickerCard>("UIStickerCard")
        .Field("canvasGroup", &UIStickerCard::_canvasGroup)
        .Field("infoItem", &UIStickerCard::_infoItem)
        .Field("rarityWidget", &UIStickerCard::_rarityWidget)
        .Field("newBadge", &UIStickerCard::_newBadge);
}

void UIStickerCard::Awake() {
    // A canvas group bound by the template wins over one on this object.
    if (_canvasGroup.Get() == nullptr) {
        _canvasGroup =
            platform::Ref<platform::CanvasGroup>(GetGameObject().GetComponent<platform::CanvasGroup>());
    }
}

void UIStickerCard::SetData(const StickerConfig& config, const StickerRuntimeData& data) {
    _stickerConfig = &config;
    _stickerRuntimeData = data;
    if (UIStickerInfoItem* info = _infoItem.Get()) {
        info->SetData(config);
    }
    if (UIStickerRarityWidget* rarity = _rarityWidget.Get()) {
        rarity->SetRarity(data.Rarity);
    }
    if (UINotifierWidget* badge = _newBadge.Get()) {
        badge->SetVisible(!data.IsViewed);
    }
}

void UIStickerCard::ClearData() {
    _stickerConfig = nullptr;
    _stickerRuntimeData.reset();
    // The rarity widget and the badge keep their last state, so the stars store follows this call
    // with SetActive(false).
    if (UIStickerInfoItem* info = _infoItem.Get()) {
        info->ClearData();
    }
}

void UIStickerCard::SetActive(bool active) {
    // Only the opacity changes: the object stays active, and without a canvas group the call has
    // no effect.
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(active ? 1.0f : 0.0f);
    }
}

void UIStickerCard::OnStickerViewed() {
    if (_stickerRuntimeData.has_value()) {
        // Marks the card's own copy; the data passed to SetData is not touched.
        _stickerRuntimeData->IsViewed = true;
    }
    if (UINotifierWidget* badge = _newBadge.Get()) {
        badge->SetVisible(false);
    }
}

}  // namespace brevok::App::Albums::UI
