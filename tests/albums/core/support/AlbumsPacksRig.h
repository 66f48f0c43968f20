// The albums as the game binds them (their model, then the packs and turns) over a save-counting
// store, a manual local clock, a recording analytics back end, the pity-timer roller and the
// currencies "album_stars" and "Soft"; the level, the popups and the rewards popup are doubles.
// Content is built in code (MakeConfig, MakeContainer of the core rig) plus the packs given.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "albums/core/config/AlbumConfigsContainer.h"
#include "albums/core/config/AlbumsConfig.h"
#include "albums/core/support/AlbumsCoreRig.h"
#include "albums/core/window/IAlbumsPopupController.h"
#include "economy/support/AnalyticsRecorder.h"
#include "economy/support/FakeLevelProvider.h"
#include "platform/di/Container.h"
#include "support/SaveCountingStore.h"

namespace albums_testing {

// A pack of one row per rarity given, each row weight 1, no pity, amount [amount, amount]; rolls
// [rolls, rolls].
[[nodiscard]] Albums::StickersPackGenData MakePack(std::string id, std::vector<Albums::EStickerRarity> rows,
                                                   int rolls, int amount = 1, bool garantyNew = false);

// Records each popup with the saved album at that moment.
class RecordingPopups final : public Albums::IAlbumsPopupController {
public:
    explicit RecordingPopups(const platform::ISettingsStore& store) : _store(store) {}
    platform::Task<void> ShowAlbumGenerated(Albums::AlbumRuntimeData album) override;
    platform::Task<void> ShowAlbumExpiredAsync(Albums::AlbumRuntimeData album) override;
    platform::Task<void> ShowStickersSetRewards(
        std::string setId, std::vector<project::Rewards::RewardEntityData> rewards) override;

    // "generated 1", "expired 1", "set set_0".
    std::vector<std::string> shown;
    // The "albums.runtime" text when each popup opened.
    std::vector<std::string> savedAtShow;
    bool failGenerated = false;

private:
    const platform::ISettingsStore& _store;
};

class AlbumsPacksRig {
public:
    AlbumsPacksRig(Albums::AlbumsConfig config, Albums::AlbumConfigsContainer container);
    // The same over another settings store (a SQLite one for the benchmarks); store then stays unused.
    AlbumsPacksRig(Albums::AlbumsConfig config, Albums::AlbumConfigsContainer container,
                   platform::ISettingsStore& settings);
    ~AlbumsPacksRig();
    AlbumsPacksRig(const AlbumsPacksRig&) = delete;
    AlbumsPacksRig& operator=(const AlbumsPacksRig&) = delete;

    // Binds and starts the container: the saved album and pack queue load here. bindMore binds
    // further services after the albums', before the start.
    platform::di::Container& Start(const std::function<void(platform::di::Container&)>& bindMore = {});
    template <class T>
    T& Get() {
        return _container->Resolve<T>();
    }
    [[nodiscard]] double Stars();
    // The saved pack queue, head first.
    [[nodiscard]] std::vector<std::string> SavedQueue() const;
    // The saved current album (the empty album when none is saved).
    [[nodiscard]] Albums::AlbumRuntimeData SavedAlbum() const;
    // The events sent with that name, in order.
    [[nodiscard]] std::vector<economy_testing::SentEvent> Events(std::string_view name) const;

    testing_support::SaveCountingStore store;
    ManualLocalClock clock;
    economy_testing::AnalyticsRecorder analytics;
    economy_testing::FakeLevelProvider level;
    RecordingPopups popups{store};

private:
    Albums::AlbumsConfig _config;
    Albums::AlbumConfigsContainer _configsContainer;
    platform::ISettingsStore* _settings = nullptr;
    std::unique_ptr<platform::di::Container> _container;
};

}  // namespace albums_testing
