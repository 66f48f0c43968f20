// One provider per album popup: it knows its popup's name and spawns it, injected, through the
// game's popup service (CreatePopup), then passes the data and, where the caller waits, awaits the
// popup's own Show. A name the UI library does not know fails CreatePopup with a runtime_error that
// names the popup. The providers are small and belong together, so they share this file.
#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "menu/shell/PopupDISpawnService.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace project::Rewards {
struct RewardEntityData;
}
namespace brevok::App::Albums {
class AlbumConfigsContainer;
class AlbumRuntimeData;
class AlbumsConfigProvider;
class AlbumsCurrentRuntimeDataController;
struct StickerConfig;
struct StickerRuntimeData;
struct StickersSetConfig;
}  // namespace brevok::App::Albums

namespace brevok::App::Albums::UI {

class UIAlbumExpirationPopup;
class UIAlbumGeneratedPopup;
class UIAlbumRulesPopup;
class UIAlbumStarsStorePopup;
class UIStickerPreviewPopup;
class UIStickersSetPopup;
class UIStickersSetRewardsPopup;

template <class TPopup>
class BaseAlbumsPopupProvider {
public:
    virtual ~BaseAlbumsPopupProvider() = default;
    [[nodiscard]] virtual std::string_view GetPopupName() const = 0;

    // A new, injected, not yet shown instance of the popup; throws when there is none.
    TPopup& CreatePopup(brevok::Menu::IGamePopupDiSpawnService& popupService) const {
        TPopup* popup = popupService.SpawnPopup<TPopup>(GetPopupName(), true);
        if (popup == nullptr) {
            throw std::runtime_error(std::string(GetPopupName()) + ": the popup could not be spawned");
        }
        return *popup;
    }
};

class AlbumRulesPopupProvider final : public BaseAlbumsPopupProvider<UIAlbumRulesPopup> {
public:
    [[nodiscard]] std::string_view GetPopupName() const override;
    platform::Task<void> Show(brevok::Menu::IGamePopupDiSpawnService& popupService);
};

class AlbumExpirationPopupProvider final : public BaseAlbumsPopupProvider<UIAlbumExpirationPopup> {
public:
    [[nodiscard]] std::string_view GetPopupName() const override;
    platform::Task<void> Show(brevok::Menu::IGamePopupDiSpawnService& popupService, AlbumRuntimeData album);
};

class AlbumGeneratedPopupProvider final : public BaseAlbumsPopupProvider<UIAlbumGeneratedPopup> {
public:
    using Inject = platform::di::Inject<AlbumConfigsContainer&>;
    explicit AlbumGeneratedPopupProvider(AlbumConfigsContainer& albumConfigsContainer)
        : _albumConfigsContainer(albumConfigsContainer) {}

    [[nodiscard]] std::string_view GetPopupName() const override;
    // Shows the album's generation row (the default row, with a warning, for an unknown id).
    platform::Task<void> Show(brevok::Menu::IGamePopupDiSpawnService& popupService, AlbumRuntimeData album);

private:
    AlbumConfigsContainer& _albumConfigsContainer;
};

class StarsStorePopupProvider final : public BaseAlbumsPopupProvider<UIAlbumStarsStorePopup> {
public:
    [[nodiscard]] std::string_view GetPopupName() const override;
    // Opens the store; nothing waits for it.
    void Show(brevok::Menu::IGamePopupDiSpawnService& popupService);
};

class StickersSetRewardsPopupProvider final : public BaseAlbumsPopupProvider<UIStickersSetRewardsPopup> {
public:
    using Inject = platform::di::Inject<AlbumsConfigProvider&>;
    explicit StickersSetRewardsPopupProvider(AlbumsConfigProvider& configProvider) : _configProvider(configProvider) {}

    [[nodiscard]] std::string_view GetPopupName() const override;
    // Without gift box, doubling or texts; ends when the popup starts hiding.
    platform::Task<void> Show(brevok::Menu::IGamePopupDiSpawnService& popupService,
                              const StickersSetConfig& config,
                              std::span<const project::Rewards::RewardEntityData> rewards);
    platform::Task<void> Show(brevok::Menu::IGamePopupDiSpawnService& popupService,
                              const StickersSetConfig& config, const project::Rewards::RewardEntityData& reward);
    // The set of that id; throws the config provider's error when there is none.
    platform::Task<void> Show(brevok::Menu::IGamePopupDiSpawnService& popupService, std::string_view setId,
                              std::span<const project::Rewards::RewardEntityData> rewards);

private:
    AlbumsConfigProvider& _configProvider;
};

class StickersSetPopupProvider final : public BaseAlbumsPopupProvider<UIStickersSetPopup> {
public:
    [[nodiscard]] std::string_view GetPopupName() const override;
    // Opens the popup on the album's set at index; does not wait.
    void Show(brevok::Menu::IGamePopupDiSpawnService& popupService, const AlbumRuntimeData& album,
              int stickersSetIndex);
};

class StickerPreviewPopupProvider final : public BaseAlbumsPopupProvider<UIStickerPreviewPopup> {
public:
    using Inject = platform::di::Inject<AlbumsConfigProvider&, AlbumsCurrentRuntimeDataController&>;
    StickerPreviewPopupProvider(AlbumsConfigProvider& configProvider,
                                AlbumsCurrentRuntimeDataController& runtimeDataController)
        : _configProvider(configProvider), _runtimeDataController(runtimeDataController) {}

    [[nodiscard]] std::string_view GetPopupName() const override;
    // The preview until it starts hiding, then the sticker saved as viewed; throws the config
    // provider's error for a sticker it does not know.
    platform::Task<void> Show(brevok::Menu::IGamePopupDiSpawnService& popupService, StickerRuntimeData sticker);
    platform::Task<void> Show(brevok::Menu::IGamePopupDiSpawnService& popupService, const StickerConfig& config,
                              StickerRuntimeData sticker);
    [[nodiscard]] const StickerConfig& GetStickerConfig(std::string_view setId, std::string_view stickerId) const;

private:
    AlbumsConfigProvider& _configProvider;
    AlbumsCurrentRuntimeDataController& _runtimeDataController;
};

}  // namespace brevok::App::Albums::UI
