/*
 * Turns one showing of the popup into an awaitable task. Show activates the object, fills the
 * card, sets the new-sticker effects, creates a completion source and then waits on it. The
 * popup's hide event completes that source, while disabling, destruction or another Show cancels
 * it.
 */
#include "albums/ui/stickers/UIStickerPreviewPopup.h"

#include "albums/core/config/AlbumsConfig.h"
#include "albums/ui/stickers/UIStickerCard.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"
#include "services/audio/AudioWrapper.h"

namespace brevok::App::Albums::UI {

void UIStickerPreviewPopup::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors&) {
    registry.Register<UIStickerPreviewPopup>(std::string(POPUP_NAME))
        .Field("stickerCard", &UIStickerPreviewPopup::_stickerCard)
        .Field("newStickerFXContainer", &UIStickerPreviewPopup::_newStickerFXContainer);
}

void UIStickerPreviewPopup::Awake() {
    _popup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    if (platform::Popup* popup = _popup.Get()) {
        // The handler captures this, so OnDestroy has to unsubscribe it before the component goes
        // away.
        _hideStarted = popup->HideStarted.Subscribe([this] {
            if (_showCompletionSource.has_value()) {
                _showCompletionSource->TrySetResult();
            }
        });
    }
}

void UIStickerPreviewPopup::OnDisable() {
    // After a normal hide the source already has its result, so this attempt changes nothing; it
    // matters when the object is disabled while Show is still waiting.
    if (_showCompletionSource.has_value()) {
        _showCompletionSource->TrySetCanceled();
    }
}

void UIStickerPreviewPopup::OnDestroy() {
    if (platform::Popup* popup = _popup.Get()) {
        popup->HideStarted.Unsubscribe(_hideStarted);
    }
    if (_showCompletionSource.has_value()) {
        _showCompletionSource->TrySetCanceled();
    }
}

bool UIStickerPreviewPopup::AreNewStickerEffectsShown() const {
    const platform::GameObject* effects = _newStickerFXContainer.Get();
    return effects != nullptr && effects->ActiveSelf();
}

platform::Task<void> UIStickerPreviewPopup::Show(const StickerConfig& config,
                                                 const StickerRuntimeData& data) {
    // A spawned popup waits inactive; it wakes (and subscribes to its popup) when activated.
    GetGameObject().SetActive(true);
    if (UIStickerCard* card = _stickerCard.Get()) {
        card->SetData(config, data);
    }
    const bool isNew = !data.IsViewed;
    if (isNew) {
        Dravik::Audio::AudioWrapper::PlaySoundAndForget(NewStickerSound, 1.0f);
    }
    if (platform::GameObject* effects = _newStickerFXContainer.Get()) {
        effects->SetActive(isNew);
    }
    // A second Show during a wait cancels the first caller's task before its source is replaced,
    // so that caller is not left waiting for good.
    if (_showCompletionSource.has_value()) {
        _showCompletionSource->TrySetCanceled();
    }
    // The source must exist before the popup is shown, or a hide that starts during that call
    // would find nothing to complete.
    _showCompletionSource.emplace();
    platform::Task<void> shown = _showCompletionSource->Task();
    if (platform::Popup* popup = _popup.Get()) {
        popup->Show();
    }
    co_await shown;
}

}  // namespace brevok::App::Albums::UI
