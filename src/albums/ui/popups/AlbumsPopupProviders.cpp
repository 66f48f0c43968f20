/*
 * Gives each album popup a provider that names it, gathers the data it needs and shows it on an
 * instance from CreatePopup. Those that only need the popup's own wait return its task directly.
 * The set rewards and new-album providers first turn an id into configuration. The sticker preview
 * provider also acts after the popup, recording the sticker as viewed, so it is a coroutine that
 * keeps the sticker in its frame.
 */
#include "albums/ui/popups/AlbumsPopupProviders.h"

#include "albums/core/config/AlbumConfigsContainer.h"
#include "albums/core/config/AlbumsConfig.h"
#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumRuntimeData.h"
#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/ui/popups/UIAlbumExpirationPopup.h"
#include "albums/ui/popups/UIAlbumGeneratedPopup.h"
#include "albums/ui/popups/UIAlbumRulesPopup.h"
#include "albums/ui/sets/UIStickersSetPopup.h"
#include "albums/ui/sets/UIStickersSetRewardsPopup.h"
#include "albums/ui/stars_store/UIAlbumStarsStorePopup.h"
#include "albums/ui/stickers/UIStickerPreviewPopup.h"

namespace brevok::App::Albums::UI {

std::string_view AlbumRulesPopupProvider::GetPopupName() const {
    return UIAlbumRulesPopup::POPUP_NAME;
}

// Not a coroutine, so an error from CreatePopup is thrown by the call itself and not through the
// returned task. Callers that start it without awaiting must guard the call as well.
platform::Task<void> AlbumRulesPopupProvider::Show(brevok::Menu::IGamePopupDiSpawnService& popupService) {
    return CreatePopup(popupService).Show();
}

std::string_view AlbumExpirationPopupProvider::GetPopupName() const {
    return UIAlbumExpirationPopup::POPUP_NAME;
}

// The album parameter ends when this function returns, which can be before the returned task
// completes, so the popup must not keep a reference to it.
platform::Task<void> AlbumExpirationPopupProvider::Show(brevok::Menu::IGamePopupDiSpawnService& popupService,
                                                        AlbumRuntimeData album) {
    return CreatePopup(popupService).Show(album);
}

std::string_view AlbumGeneratedPopupProvider::GetPopupName() const {
    return UIAlbumGeneratedPopup::POPUP_NAME;
}

platform::Task<void> AlbumGeneratedPopupProvider::Show(brevok::Menu::IGamePopupDiSpawnService& popupService,
                                                       AlbumRuntimeData album) {
    // Looked up before the popup is created, so a lookup that throws leaves no popup behind. The
    // popup is given only this generation data, not the player's album.
    const AlbumGenData& genData = _albumConfigsContainer.AlbumsGenDataContainer().GetData(album.GenId);
    return CreatePopup(popupService).Show(genData);
}

std::string_view StarsStorePopupProvider::GetPopupName() const {
    return UIAlbumStarsStorePopup::POPUP_NAME;
}

void StarsStorePopupProvider::Show(brevok::Menu::IGamePopupDiSpawnService& popupService) {
    CreatePopup(popupService).Show();
}

std::string_view StickersSetRewardsPopupProvider::GetPopupName() const {
    return UIStickersSetRewardsPopup::POPUP_NAME;
}

platform::Task<void> StickersSetRewardsPopupProvider::Show(
    brevok::Menu::IGamePopupDiSpawnService& popupService, const StickersSetConfig& config,
    std::span<const project::Rewards::RewardEntityData> rewards) {
    return CreatePopup(popupService).Show(config, rewards, {}, {}, {});
}

// For a single reward: it goes straight to the popup's own single-reward overload, with no span to
// build.
platform::Task<void> StickersSetRewardsPopupProvider::Show(brevok::Menu::IGamePopupDiSpawnService& popupService,
                                                           const StickersSetConfig& config,
                                                           const project::Rewards::RewardEntityData& reward) {
    return CreatePopup(popupService).Show(config, reward, {}, {}, {});
}

// The id is needed only for the lookup, which finishes before the config overload runs; an error
// from the lookup therefore comes before any popup is created. The rewards behind the span must
// still stay alive for the popup.
platform::Task<void> StickersSetRewardsPopupProvider::Show(
    brevok::Menu::IGamePopupDiSpawnService& popupService, std::string_view setId,
    std::span<const project::Rewards::RewardEntityData> rewards) {
    return Show(popupService, _configProvider.GetStickersSetConfig(setId), rewards);
}

std::string_view StickersSetPopupProvider::GetPopupName() const {
    return UIStickersSetPopup::POPUP_NAME;
}

// The index is handed on unchanged, with no range check at this point.
void StickersSetPopupProvider::Show(brevok::Menu::IGamePopupDiSpawnService& popupService,
                                    const AlbumRuntimeData& album, int stickersSetIndex) {
    CreatePopup(popupService).Show(album, stickersSetIndex);
}

std::string_view StickerPreviewPopupProvider::GetPopupName() const {
    return UIStickerPreviewPopup::POPUP_NAME;
}

const StickerConfig& StickerPreviewPopupProvider::GetStickerConfig(std::string_view setId,
                                                                   std::string_view stickerId) const {
    return _configProvider.GetStickerConfig(setId, stickerId);
}

platform::Task<void> StickerPreviewPopupProvider::Show(brevok::Menu::IGamePopupDiSpawnService& popupService,
                                                       StickerRuntimeData sticker) {
    // Resolved first, so a lookup that throws ends the task with neither a popup nor a change to
    // the viewed state.
    const StickerConfig& config = GetStickerConfig(sticker.SetId, sticker.Id);
    // The sticker is copied into the call, not moved, because its ids are needed again after the
    // wait. If showing fails or is cancelled, the exception leaves here and the sticker is not
    // marked as viewed.
    co_await Show(popupService, config, sticker);
    // Viewed only once its preview is being closed.
    _runtimeDataController.SetStickerViewedState(sticker.SetId, sticker.Id, true, true);
}

// Shows the preview only and leaves the viewed state alone; the overload above adds that step. The
// config is passed by reference and must outlive the popup's use of it.
platform::Task<void> StickerPreviewPopupProvider::Show(brevok::Menu::IGamePopupDiSpawnService& popupService,
                                                       const StickerConfig& config, StickerRuntimeData sticker) {
    return CreatePopup(popupService).Show(config, sticker);
}

}  // namespace brevok::App::Albums::UI
