/*
 * Steps through the sets of one album and opens previews for tapped stickers. Show stores the
 * album, activates the object and sends the index through ShowSet, which the previous and next
 * buttons also use, so clamping and button states are settled in one place. ShowSet looks up the
 * set's config and generated data and passes them to the title block and the grid. Taps come back
 * through the grid's event and start a coroutine that may outlast the popup, so it works on its
 * own copies and a lifetime token.
 */
#include "albums/ui/sets/UIStickersSetPopup.h"

#include <algorithm>

#include "albums/core/config/AlbumConfigsContainer.h"
#include "albums/core/config/AlbumsConfig.h"
#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/ui/popups/AlbumsPopupController.h"
#include "albums/ui/sets/UIStickersSetCollection.h"
#include "albums/ui/sets/UIStickersSetTitleItem.h"
#include "albums/ui/stickers/UIStickerCardSlot.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Popup.h"

namespace brevok::App::Albums::UI {

void UIStickersSetPopup::Register(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIStickersSetPopup>(registry, std::string(POPUP_NAME))
        .Field("titleItem", &UIStickersSetPopup::_titleItem)
        .Field("collection", &UIStickersSetPopup::_stickersSetCollection)
        .Field("previousButton", &UIStickersSetPopup::_previousSetButton)
        .Field("nextButton", &UIStickersSetPopup::_nextSetButton);
}

// Only the addresses are stored, so both objects must outlive the popup. Before this call ShowSet
// stops after the buttons, and a tap does no more than write a log line.
void UIStickersSetPopup::Construct(AlbumsConfigProvider& albumsConfigProvider,
                                   AlbumsPopupController& albumsPopupController) {
    _albumsConfigProvider = &albumsConfigProvider;
    _albumsPopupController = &albumsPopupController;
}

// With 3 sets, -1 gives 0 and 5 gives 2. A count of 0 has to be answered first, because std::clamp
// with an upper bound of -1 below the lower bound 0 is undefined behaviour.
int UIStickersSetPopup::ClampSetIndex(int index, int count) {
    return count <= 0 ? 0 : std::clamp(index, 0, count - 1);
}

void UIStickersSetPopup::Awake() {
    _popup = platform::Ref<platform::Popup>(GetGameObject().GetComponent<platform::Popup>());
}

void UIStickersSetPopup::OnEnable() {
    // A second enable without a disable between would overwrite the stored ids, and the first
    // handlers could then no longer be removed. One tap would also be handled twice.
    if (_isSubscribed) {
        return;
    }
    _isSubscribed = true;
    if (UIStickersSetCollection* collection = _stickersSetCollection.Get()) {
        _cardClicked =
            collection->CardClicked.Subscribe([this](UIStickerCardSlot& slot) { OnCardClicked(slot); });
    }
    if (platform::Button* previous = _previousSetButton.Get()) {
        _previousClicked = previous->Clicked.Subscribe([this] { ShowPreviousSet(); });
    }
    if (platform::Button* next = _nextSetButton.Get()) {
        _nextClicked = next->Clicked.Subscribe([this] { ShowNextSet(); });
    }
}

void UIStickersSetPopup::OnDisable() {
    if (!_isSubscribed) {
        return;
    }
    _isSubscribed = false;
    if (UIStickersSetCollection* collection = _stickersSetCollection.Get()) {
        collection->CardClicked.Unsubscribe(_cardClicked);
    }
    if (platform::Button* previous = _previousSetButton.Get()) {
        previous->Clicked.Unsubscribe(_previousClicked);
    }
    if (platform::Button* next = _nextSetButton.Get()) {
        next->Clicked.Unsubscribe(_nextClicked);
    }
}

// Tells a preview coroutine that is still waiting to stop before it updates its slot.
void UIStickersSetPopup::OnDestroy() {
    _lifetime.Cancel();
}

bool UIStickersSetPopup::IsPreviousInteractable() const {
    const platform::Button* button = _previousSetButton.Get();
    return button != nullptr && button->IsInteractable();
}

bool UIStickersSetPopup::IsNextInteractable() const {
    const platform::Button* button = _nextSetButton.Get();
    return button != nullptr && button->IsInteractable();
}

void UIStickersSetPopup::Show(const AlbumRuntimeData& album, int stickersSetIndex) {
    // Must be set before ShowSet, which reads the sets from this member, as do later presses of
    // the previous and next buttons.
    _albumRuntimeData = album;
    // A spawned popup waits inactive; it wakes (and subscribes) when activated.
    GetGameObject().SetActive(true);
    ShowSet(stickersSetIndex);
    if (platform::Popup* popup = _popup.Get()) {
        popup->Show();
    }
}

void UIStickersSetPopup::ShowSet(int index) {
    const auto& sets = _albumRuntimeData.StickersSets();
    const int count = static_cast<int>(sets.size());
    _currentSetIndex = ClampSetIndex(index, count);
    // With 3 sets, index 0 enables only next, index 1 both and index 2 only previous. With no sets
    // the index is 0 and 0 < -1 is false, so both are disabled.
    if (platform::Button* previous = _previousSetButton.Get()) {
        previous->SetInteractable(_currentSetIndex > 0);
    }
    if (platform::Button* next = _nextSetButton.Get()) {
        next->SetInteractable(_currentSetIndex < count - 1);
    }
    // Without sets there is no element to index, and without the provider no config to find; the
    // title and the grid are then left untouched.
    if (count == 0 || _albumsConfigProvider == nullptr) {
        return;
    }
    _setRuntimeData = sets[static_cast<std::size_t>(_currentSetIndex)];
    // This pointer and the next refer to data held by the provider's side, not to copies, and are
    // replaced at each change of set.
    _setConfig = &_albumsConfigProvider->GetStickersSetConfig(_setRuntimeData.SetId);
    _setGenData = &_albumsConfigProvider->ConfigsContainer().StickersSetsGenDataContainer().GetData(
        _setRuntimeData.GenId);
    if (UIStickersSetTitleItem* title = _titleItem.Get()) {
        title->SetData(*_setConfig, _setRuntimeData, *_setGenData);
    }
    if (UIStickersSetCollection* collection = _stickersSetCollection.Get()) {
        collection->SetData(*_setConfig, _setRuntimeData);
    }
}

void UIStickersSetPopup::OnCardClicked(UIStickerCardSlot& slot) {
    const std::optional<StickerRuntimeData>& sticker = slot.GetStickerRuntimeData();
    // The order matters: the sticker may be dereferenced only after has_value, since a cleared
    // slot can hold none.
    if (!sticker.has_value() || !sticker->IsUnlocked || _albumsPopupController == nullptr) {
        platform::Log::Info("UIStickersSetPopup", "OnCardClicked", "locked sticker " + slot.StickerId());
        return;
    }
    // The slot goes in as a Ref and the sticker by value, because the coroutine can go on after
    // this handler and its references are gone. Nobody awaits the task, so it has to deal with its
    // own errors.
    ShowPreviewAndMarkViewed(platform::Ref<UIStickerCardSlot>(&slot), *sticker).Forget();
}

platform::Task<void> UIStickersSetPopup::ShowPreviewAndMarkViewed(platform::Ref<UIStickerCardSlot> slot,
                                                                  StickerRuntimeData sticker) {
    // Taken before the first wait, so the check after it reads this local token and not a member
    // of a popup that may have been destroyed.
    const platform::CancellationToken lifetime = _lifetime.Token();
    try {
        co_await _albumsPopupController->ShowStickerPreviewAsync(sticker);
    } catch (const platform::OperationCanceledError&) {
        co_return;
    } catch (const std::exception& error) {
        platform::Log::Error("UIStickersSetPopup", "OnCardClicked", error.what());
        co_return;
    }
    if (lifetime.IsCancellationRequested()) {
        co_return;
    }
    // The slot is resolved only now, since it may have gone away while the preview was open.
    if (UIStickerCardSlot* shown = slot.Get()) {
        sticker.IsViewed = true;
        shown->UpdateData(sticker);
    }
}

}  // namespace brevok::App::Albums::UI
