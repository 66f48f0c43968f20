// The album screen behind the albums tab: the album's progress, its completion rewards, one card per
// set, the end timer, the rules button, the open-packs button with the queued count and the
// stars-store button. Each time it starts showing it hides the pack-opening presentation at once,
// reads the current album anew (or empties itself when there is none), follows the album's viewed
// stickers and claimed album reward while shown, and starts the first-show flow: the rules once ever
// ("albums.shown_info"), then the completion check. The open-packs button runs the pack-opening
// presentation on a copy of the shown album; when it ends, however it ends (an error is logged), the
// button gets its panel back and the screen shows the saved album again, then runs the completion
// check. A template without the presentation opens the pack at once and shows the result without
// animation (logged). Hiding does not cancel those flows.
//
// Template fields: "view" (the View; its own node when empty), "rulesButton", "starsStore"
// (UIOpenStarsStoreWidget), "openPacks" (UIOpenStickerPacksButton), "progress"
// (UIAlbumProgressWidget), "rewards" (UIAlbumRewardsWidget), "sets" (UIAlbumSetsCollectionWidget),
// "timer" (UIAlbumTimerWidget), "openNext" (the node whose component presents pack openings, an
// IAlbumPackOpeningPresenter).
#pragma once

#include "albums/core/data/AlbumRuntimeData.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class GameObject;
class View;
}  // namespace platform
namespace brevok::App::Albums {
class AlbumsConfigProvider;
class AlbumsCurrentRuntimeDataController;
class AlbumsPrefsProvider;
class AlbumsStickerPackProvider;
}  // namespace brevok::App::Albums

namespace brevok::App::Albums::UI {

class AlbumScreenCompletionCheck;
class AlbumsPopupController;
class IAlbumPackOpeningPresenter;
class UIAlbumProgressWidget;
class UIAlbumRewardsWidget;
class UIAlbumSetsCollectionWidget;
class UIAlbumTimerWidget;
class UIOpenStarsStoreWidget;
class UIOpenStickerPacksButton;
class UIStickersSetCardItem;

class UIAlbumView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(AlbumsCurrentRuntimeDataController& runtimeDataController,
                   AlbumsPopupController& albumsPopupController, AlbumsConfigProvider& albumsConfigProvider,
                   AlbumScreenCompletionCheck& completionCheck,
                   AlbumsStickerPackProvider& stickerPackProvider, AlbumsPrefsProvider& prefsProvider);

    // The album shown (empty when there is none).
    [[nodiscard]] const AlbumRuntimeData& CurrentRuntimeData() const { return _currentRuntimeData; }
    // Position of the set in the shown album; -1 when it has none of that id.
    [[nodiscard]] int IndexOfSet(std::string_view setId) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnShowStarted();
    void OnHideStarted();
    void Refresh();
    void ShowAlbum(const AlbumRuntimeData& album);
    void SubscribeToController();
    void UnsubscribeFromController();
    void OnSetCardClicked(UIStickersSetCardItem& card);
    void OnOpenPacksClicked();
    platform::Task<void> FirstShowFlow();
    platform::Task<void> OpenNextPackFlow(AlbumRuntimeData album);
    // The plain opening of a template without the presentation: the pack opens, the screen refreshes.
    void OpenNextPackWithoutPresentation(const AlbumRuntimeData& album);
    [[nodiscard]] IAlbumPackOpeningPresenter* PackOpeningPresenter() const;

    platform::Ref<platform::View> _view;
    platform::Ref<platform::Button> _openRulesButton;
    platform::Ref<UIOpenStarsStoreWidget> _openStarsStoreWidget;
    platform::Ref<UIOpenStickerPacksButton> _openStickerPacksWidget;
    platform::Ref<UIAlbumProgressWidget> _albumProgressWidget;
    platform::Ref<UIAlbumRewardsWidget> _albumRewardsWidget;
    platform::Ref<UIAlbumSetsCollectionWidget> _setsCollectionWidget;
    platform::Ref<UIAlbumTimerWidget> _albumTimerWidget;
    platform::Ref<platform::GameObject> _openNextWidget;

    AlbumsCurrentRuntimeDataController* _runtimeDataController = nullptr;
    AlbumsPopupController* _albumsPopupController = nullptr;
    AlbumsConfigProvider* _albumsConfigProvider = nullptr;
    AlbumScreenCompletionCheck* _completionCheck = nullptr;
    AlbumsStickerPackProvider* _stickerPackProvider = nullptr;
    AlbumsPrefsProvider* _prefsProvider = nullptr;

    AlbumRuntimeData _currentRuntimeData;
    platform::CancellationTokenSource _lifetime;
    platform::SubscriptionId _showStarted = 0;
    platform::SubscriptionId _hideStarted = 0;
    platform::SubscriptionId _stickerViewed = 0;
    platform::SubscriptionId _albumCompleted = 0;
    platform::SubscriptionId _setClicked = 0;
    platform::SubscriptionId _rulesClicked = 0;
    platform::SubscriptionId _openPacksClicked = 0;
    bool _isControllerSubscribed = false;
    bool _areButtonsSubscribed = false;
};

}  // namespace brevok::App::Albums::UI
