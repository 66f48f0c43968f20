// The albums' model bound as the game binds it (AlbumsModelInstaller) over a save-counting store, a
// manual local clock, a recording analytics back end and the currencies "album_stars" (default 0)
// and "Soft"; the pack queue is a double that counts its clears. Content is built in code: set
// configs "set_0".."set_{n-1}" with stickers "set_{i}_{j}", set rows "1".."r", one album row "album_1".
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "albums/core/config/AlbumConfigsContainer.h"
#include "albums/core/config/AlbumsConfig.h"
#include "albums/core/generation/IAlbumsStickerPackQueue.h"
#include "app/info/IDateTimeProvider.h"
#include "economy/support/AnalyticsRecorder.h"
#include "platform/di/Container.h"
#include "support/SaveCountingStore.h"

namespace albums_testing {

namespace Albums = brevok::App::Albums;

class ManualLocalClock final : public Dravik::AppInfo::IDateTimeProvider {
public:
    [[nodiscard]] app::DateTime Now() const override { return now; }
    app::DateTime now = app::DateTime::FromParts(2025, 3, 1, 10, 0, 0, 0, app::DateTimeKind::Local);
};

class CountingPackQueue final : public Albums::IAlbumsStickerPackQueue {
public:
    void ClearQueue() override {
        ++clears;
        if (onClear) {
            onClear();
        }
    }
    int clears = 0;
    std::function<void()> onClear;
};

// setsCount set configs of stickersPerSet stickers each.
[[nodiscard]] Albums::AlbumsConfig MakeConfig(int setsCount, int stickersPerSet, bool isEnabled = true);
// One album row of setsPerAlbum sets and durationDays days, and setRows set rows each with counts
// {COMMON, UNCOMMON, RARE, EPIC, LEGENDARY}.
[[nodiscard]] Albums::AlbumConfigsContainer MakeContainer(int setsPerAlbum, int setRows,
                                                          std::vector<int> counts, int durationDays = 7);

class AlbumsCoreRig {
public:
    AlbumsCoreRig(Albums::AlbumsConfig config, Albums::AlbumConfigsContainer container);
    // Six sets of nine stickers, albums of four sets from four rows of {5, 2, 1, 1, 0}.
    AlbumsCoreRig();
    ~AlbumsCoreRig();
    AlbumsCoreRig(const AlbumsCoreRig&) = delete;
    AlbumsCoreRig& operator=(const AlbumsCoreRig&) = delete;

    // Binds and starts the container (the albums system loads the saved album here).
    platform::di::Container& Start();
    template <class T>
    T& Get() {
        return _container->Resolve<T>();
    }
    [[nodiscard]] double Stars();

    testing_support::SaveCountingStore store;
    ManualLocalClock clock;
    economy_testing::AnalyticsRecorder analytics;
    CountingPackQueue packQueue;

private:
    Albums::AlbumsConfig _config;
    Albums::AlbumConfigsContainer _configsContainer;
    std::unique_ptr<platform::di::Container> _container;
};

}  // namespace albums_testing
