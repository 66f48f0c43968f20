// While the player is on the last stage of a campaign level, loads the next level's template in the
// background so the next level opens without a wait. The preloaded template stays until the next
// preload replaces it. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "app/assets/AsyncAssetsLoader.h"
#include "platform/core/Event.h"
#include "platform/di/DiFwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class GameplayDataController;
class LevelController;
class LevelInfo;
class LevelSystem;

class NextLevelAssetPreloader final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<LevelController&, GameplayDataController&, LevelSystem&, platform::Assets&>;
    NextLevelAssetPreloader(LevelController& levels, GameplayDataController& data, LevelSystem& levelSystem,
                            platform::Assets& assets)
        : _levelController(levels), _gameplayDataController(data), _levelSystem(levelSystem), _assets(assets) {}

    void Initialize() override;
    void Dispose() override;

    // The key of the template held now; "" when none.
    [[nodiscard]] const std::string& PreloadedKey() const { return _preloadedKey; }

private:
    void OnLevelLoaded(LevelInfo& level);

    LevelController& _levelController;
    GameplayDataController& _gameplayDataController;
    LevelSystem& _levelSystem;
    platform::Assets& _assets;
    app::AsyncAssetsLoader::Asset _preloadedLevel;
    std::string _preloadedKey;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
    platform::SubscriptionId _loaded = 0;
};

}  // namespace brevok::Gameplays
