/*
 * Shows an album's final progress and gives the caller a task for the popup's whole visible life.
 * Awake links the popup's HideFinished event to the completion source that Show creates anew on
 * each call; OnDestroy drops that link and completes a wait that is still open. The Try calls let
 * these paths meet in any order, since the first one to end a wait decides its outcome.
 */
#include "albums/ui/popups/UIAlbumExpirationPopup.h"

#include "albums/ui/widgets/UIAlbumProgressWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"

namespace brevok::App::Albums::UI {

void UIAlbumExpirationPopup::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIAlbumExpirationPopup>(registry, std::string(POPUP_NAME))
        .Field("progressWidget", &UIAlbumExpirationPopup::_albumProgressWidget);
}

void UIAlbumExpirationPopup::Awake() {
    _uiPopup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
    if (platform::Popup* popup = _uiPopup.Get()) {
        _hideFinished = popup->HideFinished.Subscribe([this] {
            if (_showCompletionSource.has_value()) {
                _showCompletionSource->TrySetResult();
            }
        });
    }
}

void UIAlbumExpirationPopup::OnDestroy() {
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->HideFinished.Unsubscribe(_hideFinished);
    }
    // Destroyed after its hide has finished: the wait is over either way.
    if (_showCompletionSource.has_value()) {
        _showCompletionSource->TrySetResult();
    }
}

platform::Task<void> UIAlbumExpirationPopup::Show(const AlbumRuntimeData& album) {
    if (_showCompletionSource.has_value()) {
        _showCompletionSource->TrySetCanceled();
    }
    // Replaces the old source, so the cancel has to come first: after this line nothing here could
    // end the earlier wait.
    _showCompletionSource.emplace();
    platform::Task<void> shown = _showCompletionSource->Task();
    GetGameObject().SetActive(true);
    if (UIAlbumProgressWidget* progress = _albumProgressWidget.Get()) {
        progress->SetData(album);
    }
    if (platform::Popup* popup = _uiPopup.Get()) {
        popup->Show();
    } else {
        // Without a Popup no hide event will ever arrive, so the wait ends at once.
        _showCompletionSource->TrySetResult();
    }
    return shown;
}

}  // namespace brevok::App::Albums::UI
