/*
 * Keeps the next campaign level's asset loaded ahead of need, requesting it when the current
 * level's last stage loads. One asset is held at a time, until a newer one replaces it or Dispose
 * releases it. A load may finish after Dispose, so its callback consults the shared _alive flag
 * before storing the result.
 */
#include "battle/gameplay/NextLevelAssetPreloader.h"

#include "battle/levels/LevelConfig.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelSystem.h"
#include "battle/progress/GameplayDataController.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {

void NextLevelAssetPreloader::Initialize() {
    _loaded = _levelController.LevelLoaded.Subscribe([this](LevelInfo& level) { OnLevelLoaded(level); });
}

void NextLevelAssetPreloader::Dispose() {
    _levelController.LevelLoaded.Unsubscribe(_loaded);
    _loaded = 0;
    *_alive = false;
    app::AsyncAssetsLoader::UnloadAsset(_assets, &_preloadedLevel);
    _preloadedKey.clear();
}

void NextLevelAssetPreloader::OnLevelLoaded(LevelInfo& level) {
    // StageIndex counts from zero: a level of 3 stages passes at index 2 (3 == 2 + 1), and its
    // earlier stages request nothing.
    if (_levelController.GameMode() != EGameMode::MAIN_SAGA || level.StagesCount() != _levelSystem.StageIndex() + 1) {
        return;
    }
    int location = 0;
    int stage = 0;
    int loop = 0;
    const LevelConfig* next =
        _levelSystem.GetLevelConfig(_gameplayDataController.AbsoluteLevelNum() + 1, location, stage, loop);
    if (next == nullptr) {
        return;
    }
    const std::string id = next->Id();
    const std::string key = next->LevelObjectReference();
    // The callback owns a share of the flag, so it stays readable however late the load ends.
    std::shared_ptr<bool> alive = _alive;
    app::AsyncAssetsLoader::LoadAssetAsync(_assets, key, [this, alive, id, key](bool isDone, app::AsyncAssetsLoader::Asset asset) {
        if (!*alive) {
            app::AsyncAssetsLoader::UnloadAsset(_assets, asset);
            return;
        }
        if (!isDone || !asset) {
            platform::Log::Error("NextLevelAssetPreloader", "LoadNextLevelAsset", "Level [" + id + "] not loaded!");
            return;
        }
        // The old asset is released only once the new one has arrived; a failed load leaves it and
        // its key in place.
        app::AsyncAssetsLoader::UnloadAsset(_assets, &_preloadedLevel);
        _preloadedLevel = std::move(asset);
        _preloadedKey = key;
    });
}

}  // namespace brevok::Gameplays
