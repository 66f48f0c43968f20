/*
 * Recomputes a badge's visibility from the pack queue and the current album whenever one of four
 * events arrives. Injection and enabling may come in either order, and whichever comes second
 * subscribes. The events serve only as triggers: Refresh reads the present state itself, so no
 * handler has to keep a count.
 */
#include "albums/ui/screen/UIAlbumsTabNotifier.h"

#include <algorithm>

#include "albums/core/data/AlbumRuntimeData.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/packs/AlbumsStickerPackQueueStorage.h"
#include "albums/ui/widgets/UINotifierWidget.h"
#include "battle/progress/ILevelProvider.h"
#include "menu/bottom_menu/UIBottomMenuTabsView.h"
#include "platform/scene/GameObject.h"

namespace brevok::App::Albums::UI {

void UIAlbumsTabNotifier::Register(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIAlbumsTabNotifier>(registry, "UIAlbumsTabNotifier")
        .Field("notifier", &UIAlbumsTabNotifier::_notifier);
}

void UIAlbumsTabNotifier::Construct(AlbumsStickerPackQueueStorage& queue,
                                    AlbumsCurrentRuntimeDataController& runtimeDataController,
                                    brevok::Gameplays::ILevelProvider& levels) {
    _queue = &queue;
    _runtimeDataController = &runtimeDataController;
    _levels = &levels;
    _isInjected = true;
    // If the component was enabled before injection, OnEnable had nothing to subscribe to and left
    // it to this call.
    if (IsActiveAndEnabled()) {
        Subscribe();
    }
}

// A queued pack settles it without a look at the stickers. With 0 packs, one unlocked and unviewed
// sticker gives true; if each unlocked sticker has been viewed, or the album has no sets, the
// result is false.
bool UIAlbumsTabNotifier::ShouldShow(int queuedPacks, const AlbumRuntimeData& album) {
    if (queuedPacks > 0) {
        return true;
    }
    for (const StickersSetRuntimeData& set : album.StickersSets()) {
        const auto& stickers = set.Stickers();
        if (std::any_of(stickers.begin(), stickers.end(),
                        [](const StickerRuntimeData& sticker) { return sticker.IsUnlocked && !sticker.IsViewed; })) {
            return true;
        }
    }
    return false;
}

void UIAlbumsTabNotifier::OnEnable() {
    if (_isInjected) {
        Subscribe();
    }
}

void UIAlbumsTabNotifier::OnDisable() {
    Unsubscribe();
}

void UIAlbumsTabNotifier::Subscribe() {
    if (_isSubscribed) {
        return;
    }
    _isSubscribed = true;
    _queueChanged = _queue->QueueCountChanged.Subscribe([this](int) { Refresh(true); });
    _dataUpdated = _runtimeDataController->DataUpdated.Subscribe([this](bool isNewData) { OnDataUpdated(isNewData); });
    _stickerUnlocked = _runtimeDataController->StickerUnlocked.Subscribe(
        [this](const std::string&, const std::string&) { Refresh(true); });
    _stickerViewed = _runtimeDataController->StickerViewed.Subscribe(
        [this](const std::string&, const std::string&) { Refresh(true); });
    // Sets the starting state without a fade and catches up on changes made while disabled.
    Refresh(false);
}

void UIAlbumsTabNotifier::Unsubscribe() {
    // The flag is set only once the services are injected, so the pointers below need no null
    // test.
    if (!_isSubscribed) {
        return;
    }
    _isSubscribed = false;
    _queue->QueueCountChanged.Unsubscribe(_queueChanged);
    _runtimeDataController->DataUpdated.Unsubscribe(_dataUpdated);
    _runtimeDataController->StickerUnlocked.Unsubscribe(_stickerUnlocked);
    _runtimeDataController->StickerViewed.Unsubscribe(_stickerViewed);
}

void UIAlbumsTabNotifier::OnDataUpdated(bool isNewData) {
    if (isNewData && _levels != nullptr) {
        // The tab bar is searched for among the parents at each new album; a missing or not yet
        // initialized bar is passed over, and the badge is still refreshed.
        if (auto* tabs = GetGameObject().GetComponentInParent<brevok::BottomMenu::UIBottomMenuTabsView>();
            tabs != nullptr && tabs->IsInitialized()) {
            tabs->CheckAvailableTabs(_levels->AbsoluteLevelNum());
        }
    }
    Refresh(true);
}

void UIAlbumsTabNotifier::Refresh(bool animated) {
    UINotifierWidget* notifier = _notifier.Get();
    if (notifier == nullptr) {
        return;
    }
    // The order guards the read of the current album, which happens only when there is one. It
    // also means that 2 queued packs without an album show no badge.
    const bool visible = _runtimeDataController->HasCurrentAlbumRuntimeData() &&
                         ShouldShow(_queue->Count(), _runtimeDataController->CurrentRuntimeData());
    if (animated) {
        notifier->SetVisibleAnimated(visible);
    } else {
        notifier->SetVisible(visible);
    }
}

}  // namespace brevok::App::Albums::UI
