// Opens every album popup through its provider: the sets popup, the set rewards popup, the sticker
// preview (which marks the sticker viewed as it closes), the rules, the expired-album and new-album
// popups and the stars store. Each awaitable ends when its popup's wait ends (see the providers);
// a popup that cannot be spawned fails the awaitable with the spawn service's error, and a
// cancelled popup cancels it.
#pragma once

#include <span>

#include "albums/core/window/IAlbumsPopupController.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace brevok::Menu {
class IGamePopupDiSpawnService;
}
namespace project::Rewards {
struct RewardEntityData;
}
namespace brevok::App::Albums {
class AlbumRuntimeData;
struct StickerRuntimeData;
struct StickersSetConfig;
}  // namespace brevok::App::Albums

namespace brevok::App::Albums::UI {

class AlbumGeneratedPopupProvider;
class AlbumExpirationPopupProvider;
class AlbumRulesPopupProvider;
class StarsStorePopupProvider;
class StickerPreviewPopupProvider;
class StickersSetPopupProvider;
class StickersSetRewardsPopupProvider;

class AlbumsPopupController final : public IAlbumsPopupController {
public:
    using Interfaces = platform::di::Interfaces<IAlbumsPopupController>;
    using Inject = platform::di::Inject<brevok::Menu::IGamePopupDiSpawnService&, StickersSetPopupProvider&,
                                        StickersSetRewardsPopupProvider&, StickerPreviewPopupProvider&,
                                        AlbumRulesPopupProvider&, AlbumExpirationPopupProvider&,
                                        AlbumGeneratedPopupProvider&, StarsStorePopupProvider&>;
    AlbumsPopupController(brevok::Menu::IGamePopupDiSpawnService& popupDiSpawnService,
                          StickersSetPopupProvider& stickersSetPopupProvider,
                          StickersSetRewardsPopupProvider& stickersSetRewardsPopupProvider,
                          StickerPreviewPopupProvider& stickerPreviewPopupProvider,
                          AlbumRulesPopupProvider& albumRulesPopupProvider,
                          AlbumExpirationPopupProvider& albumExpirationPopupProvider,
                          AlbumGeneratedPopupProvider& albumGeneratedPopupProvider,
                          StarsStorePopupProvider& starsStorePopupProvider);
    AlbumsPopupController(const AlbumsPopupController&) = delete;
    AlbumsPopupController& operator=(const AlbumsPopupController&) = delete;

    // Opens the sets popup on the album's set at index (clamped); does not wait.
    void ShowStickersSet(const AlbumRuntimeData& album, int setIndex);
    // Ends when the set rewards popup starts hiding.
    platform::Task<void> ShowStickersSetRewards(const StickersSetConfig& config,
                                                std::span<const project::Rewards::RewardEntityData> rewards);
    // The same for the set of that id (the config provider's error when there is none).
    platform::Task<void> ShowStickersSetRewards(std::string setId,
                                                std::vector<project::Rewards::RewardEntityData> rewards) override;
    // Ends once the preview has started hiding and the sticker is saved as viewed.
    platform::Task<void> ShowStickerPreviewAsync(StickerRuntimeData sticker);
    // Starts ShowRulesAsync without waiting; a failure is logged.
    void ShowRules();
    // Ends when the rules popup starts hiding.
    platform::Task<void> ShowRulesAsync();
    // Ends when the expired-album popup has finished hiding.
    platform::Task<void> ShowAlbumExpiredAsync(AlbumRuntimeData album) override;
    // Ends when the new-album popup has finished hiding (its start pack flies as it starts hiding).
    platform::Task<void> ShowAlbumGenerated(AlbumRuntimeData album) override;
    // Opens the stars store; does not wait.
    void ShowStarsStore();

private:
    brevok::Menu::IGamePopupDiSpawnService& _popupDiSpawnService;
    AlbumRulesPopupProvider& _albumRulesPopupProvider;
    StickerPreviewPopupProvider& _stickerPreviewPopupProvider;
    StickersSetPopupProvider& _stickersSetPopupProvider;
    StickersSetRewardsPopupProvider& _stickersSetRewardsPopupProvider;
    AlbumExpirationPopupProvider& _albumExpirationPopupProvider;
    AlbumGeneratedPopupProvider& _albumGeneratedPopupProvider;
    StarsStorePopupProvider& _starsStorePopupProvider;
};

}  // namespace brevok::App::Albums::UI
