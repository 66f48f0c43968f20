/*
 * Forwards each request to the provider of the matching popup, handing over the shared spawn
 * service. Most methods return the provider's task directly and add no frame of their own. The
 * exceptions are the rewards overload that must keep its arguments alive, and ShowRules, which
 * starts a task nobody awaits and therefore handles its errors itself.
 */
#include "albums/ui/popups/AlbumsPopupController.h"

#include "albums/core/data/AlbumRuntimeData.h"
#include "albums/ui/popups/AlbumsPopupProviders.h"
#include "battle/rewards/RewardEntityData.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"

namespace brevok::App::Albums::UI {

// All dependencies are kept as references, so the spawn service and the providers must outlive the
// controller. The initialisers follow the members' declaration order, not the parameters' order.
AlbumsPopupController::AlbumsPopupController(brevok::Menu::IGamePopupDiSpawnService& popupDiSpawnService,
                                             StickersSetPopupProvider& stickersSetPopupProvider,
                                             StickersSetRewardsPopupProvider& stickersSetRewardsPopupProvider,
                                             StickerPreviewPopupProvider& stickerPreviewPopupProvider,
                                             AlbumRulesPopupProvider& albumRulesPopupProvider,
                                             AlbumExpirationPopupProvider& albumExpirationPopupProvider,
                                             AlbumGeneratedPopupProvider& albumGeneratedPopupProvider,
                                             StarsStorePopupProvider& starsStorePopupProvider)
    : _popupDiSpawnService(popupDiSpawnService),
      _albumRulesPopupProvider(albumRulesPopupProvider),
      _stickerPreviewPopupProvider(stickerPreviewPopupProvider),
      _stickersSetPopupProvider(stickersSetPopupProvider),
      _stickersSetRewardsPopupProvider(stickersSetRewardsPopupProvider),
      _albumExpirationPopupProvider(albumExpirationPopupProvider),
      _albumGeneratedPopupProvider(albumGeneratedPopupProvider),
      _starsStorePopupProvider(starsStorePopupProvider) {}

void AlbumsPopupController::ShowStickersSet(const AlbumRuntimeData& album, int setIndex) {
    _stickersSetPopupProvider.Show(_popupDiSpawnService, album, setIndex);
}

// No frame here holds the arguments, so the caller must keep the config and the rewards behind the
// span alive for as long as the popup reads them.
platform::Task<void> AlbumsPopupController::ShowStickersSetRewards(
    const StickersSetConfig& config, std::span<const project::Rewards::RewardEntityData> rewards) {
    return _stickersSetRewardsPopupProvider.Show(_popupDiSpawnService, config, rewards);
}

// A coroutine on purpose: the provider takes the id as a string_view and the rewards as a span,
// and both point into this frame's parameters.
platform::Task<void> AlbumsPopupController::ShowStickersSetRewards(
    std::string setId, std::vector<project::Rewards::RewardEntityData> rewards) {
    // The rewards live in this frame until the popup has them; the popup copies them into its cards.
    co_await _stickersSetRewardsPopupProvider.Show(_popupDiSpawnService, setId, rewards);
}

platform::Task<void> AlbumsPopupController::ShowStickerPreviewAsync(StickerRuntimeData sticker) {
    return _stickerPreviewPopupProvider.Show(_popupDiSpawnService, std::move(sticker));
}

namespace {

// Takes the task by value so that this frame owns it until it ends. Cancellation is caught first
// and dropped, being a normal way for a popup to end; other standard exceptions are logged, as
// nobody awaits the result.
platform::Task<void> ShowRulesLogged(platform::Task<void> rules) {
    try {
        co_await std::move(rules);
    } catch (const platform::OperationCanceledError&) {
    } catch (const std::exception& error) {
        platform::Log::Error("AlbumsPopupController", "ShowRules", error.what());
    }
}

}  // namespace

void AlbumsPopupController::ShowRules() {
    // ShowRulesAsync and the provider behind it are plain functions, so a failure to create the
    // popup is thrown here, before ShowRulesLogged has a task to watch. Both catches are needed to
    // cover the two moments.
    try {
        ShowRulesLogged(ShowRulesAsync()).Forget();
    } catch (const std::exception& error) {
        platform::Log::Error("AlbumsPopupController", "ShowRules", error.what());
    }
}

platform::Task<void> AlbumsPopupController::ShowRulesAsync() {
    return _albumRulesPopupProvider.Show(_popupDiSpawnService);
}

platform::Task<void> AlbumsPopupController::ShowAlbumExpiredAsync(AlbumRuntimeData album) {
    return _albumExpirationPopupProvider.Show(_popupDiSpawnService, std::move(album));
}

platform::Task<void> AlbumsPopupController::ShowAlbumGenerated(AlbumRuntimeData album) {
    return _albumGeneratedPopupProvider.Show(_popupDiSpawnService, std::move(album));
}

// Unlike ShowRules, this catches nothing: an error while creating or showing the store reaches the
// caller.
void AlbumsPopupController::ShowStarsStore() {
    _starsStorePopupProvider.Show(_popupDiSpawnService);
}

}  // namespace brevok::App::Albums::UI
