// Opening one sticker pack on the main thread: a 20 x 20 album (20 sets of 20 stickers), a pack of
// 10 rolls over four rarity rows, issued, its stickers unlocked and paid, and the pack's removal, as
// the album screen's open does it. "reference" is the same roll and hand-out over a store whose commit
// costs nothing (what an open without saves would cost). "ours" commits to the game's SQLite settings
// store: the pity roller's own commit, then the open's one commit of album, stars and queue. Both
// report commits per open; "ours" also reports the worst commit seen on the main thread
// (worst_commit_us) and the open's own commit's worst (worst_open_commit_us, the larger of each
// open's two).
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>

#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/generation/AlbumGeneratorController.h"
#include "albums/core/packs/AlbumsStickerPackProvider.h"
#include "albums/core/support/AlbumsPacksRig.h"
#include "platform/core/Log.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/store/SqliteSettingsStore.h"

namespace {

namespace Albums = brevok::App::Albums;
using Albums::EStickerRarity;

class BenchFolder {
public:
    BenchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "brevok-albums-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            _path = pattern;
        }
    }
    ~BenchFolder() {
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    BenchFolder(const BenchFolder&) = delete;
    BenchFolder& operator=(const BenchFolder&) = delete;
    [[nodiscard]] std::filesystem::path File() const { return _path / "settings.db"; }

private:
    std::filesystem::path _path;
};

// Times every commit of the store it wraps.
class TimedStore final : public platform::ISettingsStore {
public:
    explicit TimedStore(platform::ISettingsStore& inner) : _inner(inner) {}
    [[nodiscard]] int GetInt(std::string_view key, int defaultValue) const override {
        return _inner.GetInt(key, defaultValue);
    }
    [[nodiscard]] float GetFloat(std::string_view key, float defaultValue) const override {
        return _inner.GetFloat(key, defaultValue);
    }
    [[nodiscard]] std::string GetString(std::string_view key, std::string_view defaultValue) const override {
        return _inner.GetString(key, defaultValue);
    }
    void SetInt(std::string_view key, int value) override { _inner.SetInt(key, value); }
    void SetFloat(std::string_view key, float value) override { _inner.SetFloat(key, value); }
    void SetString(std::string_view key, std::string_view value) override { _inner.SetString(key, value); }
    [[nodiscard]] bool HasKey(std::string_view key) const override { return _inner.HasKey(key); }
    void DeleteKey(std::string_view key) override { _inner.DeleteKey(key); }
    void DeleteAll() override { _inner.DeleteAll(); }
    void Save() override {
        const auto start = std::chrono::steady_clock::now();
        _inner.Save();
        const double us =
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        worstUs = std::max(worstUs, us);
        lastUs = us;
        ++commits;
    }

    double worstUs = 0.0;
    double lastUs = 0.0;
    long commits = 0;

private:
    platform::ISettingsStore& _inner;
};

Albums::AlbumConfigsContainer BenchContainer() {
    Albums::AlbumConfigsContainer container = albums_testing::MakeContainer(20, 20, {12, 4, 2, 1, 1}, 28);
    Albums::StickersPackGenData pack = albums_testing::MakePack(
        "bench",
        {EStickerRarity::COMMON, EStickerRarity::UNCOMMON, EStickerRarity::RARE, EStickerRarity::EPIC}, 10);
    pack.Rewards[0].Gacha = {70, 0};
    pack.Rewards[1].Gacha = {20, 0};
    pack.Rewards[2].Gacha = {8, 5};
    pack.Rewards[3].Gacha = {2, 20};
    container.StickersPacksDataContainers().SetBalance({pack});
    container.StickersDuplicatesConfig().SetBalance({{EStickerRarity::COMMON, 1},
                                                     {EStickerRarity::UNCOMMON, 2},
                                                     {EStickerRarity::RARE, 5},
                                                     {EStickerRarity::EPIC, 10},
                                                     {EStickerRarity::LEGENDARY, 25}});
    return container;
}

void RunOpen(benchmark::State& state, platform::ISettingsStore& inner) {
    platform::Log::SetQuiet(true);
    TimedStore store(inner);
    albums_testing::AlbumsPacksRig rig(albums_testing::MakeConfig(20, 20), BenchContainer(), store);
    rig.Start();
    rig.Get<Albums::AlbumGeneratorController>().GenerateRuntimeData(rig.clock.now);
    auto& provider = rig.Get<Albums::AlbumsStickerPackProvider>();
    auto& current = rig.Get<Albums::AlbumsCurrentRuntimeDataController>();
    const long commitsBefore = store.commits;
    double worstOpenCommitUs = 0.0;
    store.worstUs = 0.0;
    long opens = 0;
    for (auto _ : state) {
        state.PauseTiming();
        provider.AddToQueue("bench", "bench", false);
        const Albums::AlbumRuntimeData album = current.CurrentRuntimeData();
        const long commits = store.commits;
        state.ResumeTiming();
        benchmark::DoNotOptimize(provider.OpenNextPack(album, "bench"));
        state.PauseTiming();
        // The last commit of an open is its own one: album, stars and queue.
        if (store.commits > commits) {
            worstOpenCommitUs = std::max(worstOpenCommitUs, store.lastUs);
        }
        ++opens;
        state.ResumeTiming();
    }
    state.counters["commits_per_open"] =
        opens > 0 ? static_cast<double>(store.commits - commitsBefore) / static_cast<double>(opens) : 0.0;
    state.counters["worst_commit_us"] = store.worstUs;
    state.counters["worst_open_commit_us"] = worstOpenCommitUs;
    platform::Log::SetQuiet(false);
}

void AlbumsPackOpenReference(benchmark::State& state) {
    platform::InMemorySettingsStore memory;
    RunOpen(state, memory);
}

void AlbumsPackOpenOurs(benchmark::State& state) {
    BenchFolder folder;
    platform::SqliteSettingsStore sqlite(folder.File());
    RunOpen(state, sqlite);
}

}  // namespace

BENCHMARK(AlbumsPackOpenReference)->Name("AlbumsPackOpen/reference")->Unit(benchmark::kMicrosecond);
BENCHMARK(AlbumsPackOpenOurs)->Name("AlbumsPackOpen/ours")->Unit(benchmark::kMicrosecond);
