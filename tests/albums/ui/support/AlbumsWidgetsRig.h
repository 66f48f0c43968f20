// The album widgets over the inventory's rig on a headless UI: the economy with the currencies
// Soft, Hard, Skipit and "album_stars" (default 0), the skins with their inventory services, the
// albums' configuration (sets "set_0".."set_{n-1}" of stickers "set_{i}_{j}", one pack style, safes
// set by the test), the stars currency, the pack queue and the current album, a popup spawner that
// instantiates the shipped templates by name, and the widgets' components registered. Tests set
// the content, then Build.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "albums/core/config/AlbumConfigsContainer.h"
#include "albums/core/config/AlbumsConfig.h"
#include "albums/core/data/AlbumRuntimeData.h"
#include "economy/rewards/ui/RewardsIconsConfig.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "menu/shell/PopupDISpawnService.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "services/audio/AudioWrapper.h"
#include "services/audio/BaseAudioWrapper.h"
#include "skins/support/CommitTrackingStore.h"
#include "skins/support/InventoryRig.h"
#include "support/HeadlessUi.h"

namespace albums_ui_testing {

namespace Albums = brevok::App::Albums;

// Spawns the popups of the shipped registry under the rig's canvas, injected from the rig's container.
class TemplatePopupSpawner final : public brevok::Menu::IGamePopupDiSpawnService {
public:
    platform::Popup* SpawnPopup(std::string_view popupName, bool withInjection) override;
    platform::Popup* ShowPopup(std::string_view popupName, bool withInjection) override;
    using IPopupDiSpawnService::SpawnPopup;

    platform::UiSystem* ui = nullptr;
    platform::GameObject* parent = nullptr;
    platform::di::Container* container = nullptr;
    std::vector<std::string> spawned;
};

class NoSkinIcons final : public project::Rewards::ISkinRewardIcons {
public:
    [[nodiscard]] std::string GetSkinIcon(std::string_view skinId) const override {
        return "images/skins/" + std::string(skinId) + ".png";
    }
};

// The sounds played while it is registered as the game's audio.
class RecordingSounds final : public Dravik::Audio::BaseAudioWrapper {
public:
    [[nodiscard]] float GetBusVolume(std::string_view) const override { return 1.0f; }
    void SetBusVolume(std::string_view, float) override {}
    void FadeBusVolume(std::string_view, float, float) override {}
    [[nodiscard]] float GetSoundsVolume() const override { return 1.0f; }
    void StopAllSound(std::string_view) override {}
    void SetSoundsVolume(float) override {}
    void PlaySound(std::string_view soundType, float, std::optional<float>, float, std::string_view,
                   std::optional<double>) override {
        played.emplace_back(soundType);
    }
    std::optional<Dravik::Audio::SoundEntityWrapper> PlayAndGetSoundWrapper(std::string_view soundType, float,
                                                                            std::optional<float>, float,
                                                                            std::string_view,
                                                                            std::optional<double>) override {
        played.emplace_back(soundType);
        return std::nullopt;
    }
    void Unmute(std::string_view) override {}
    void Mute(std::string_view) override {}
    void MuteAllPlaylist(bool) override {}
    void MutePlaylist(std::string_view) override {}
    void UnmutePlaylist(std::string_view) override {}

    std::vector<std::string> played;
};

[[nodiscard]] Albums::AlbumsConfig MakeAlbumsConfig(int setsCount, int stickersPerSet);
// An album of setsCount sets of stickersPerSet stickers (rarity COMMON), the first unlocked ones
// given per set.
[[nodiscard]] Albums::AlbumRuntimeData MakeAlbum(int setsCount, int stickersPerSet,
                                                 std::vector<int> unlocked = {});

class AlbumsWidgetsRig : public ::testing::Test, protected testing_support::HeadlessUi {
protected:
    AlbumsWidgetsRig();
    ~AlbumsWidgetsRig() override;

    // Binds and starts everything.
    void Build();
    template <class T>
    T& Get() {
        return _rig->economy.Container().Resolve<T>();
    }
    [[nodiscard]] platform::di::Container& Container() { return _rig->economy.Container(); }
    // A shipped template instantiated under the canvas, injected; its root's T.
    template <class T>
    T* Make(std::string_view key) {
        platform::GameObject* made = _ui.Instantiate(key, _canvas.GetGameObject(), &Container());
        return made != nullptr ? made->GetComponent<T>() : nullptr;
    }
    [[nodiscard]] double Stars();
    void SetStars(double amount);
    // Makes album the current one (saved).
    void SetCurrentAlbum(const Albums::AlbumRuntimeData& album);

    Albums::AlbumsConfig config = MakeAlbumsConfig(4, 3);
    Albums::AlbumConfigsContainer configs;
    skins_testing::CommitTrackingStore store;
    TemplatePopupSpawner popups;
    RecordingSounds sounds;
    Dravik::Audio::AudioWrapper audio{sounds};
    NoSkinIcons skinIcons;
    project::Rewards::RewardsIconsConfig iconsConfig;
    platform::di::ObjectContext objects;
    std::unique_ptr<skins_testing::InventoryRig> _rig;
};

}  // namespace albums_ui_testing
