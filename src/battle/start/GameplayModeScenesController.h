// Loads, for each battle, its game mode's small scene additively beside the main scene (its scene
// container carries the mode's result-screen services) and unloads it one second of game time after
// the UI goes back to the menu. One cancellation source owns the current load and a pending unload,
// so a new battle's load cancels both and unloads the old scene itself. A scene it did not load is
// never unloaded by it. Main thread only.
#pragma once

#include <memory>
#include <optional>

#include "battle/modes/EGameMode.h"
#include "battle/signals/UISignals.h"
#include "platform/async/Async.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/di/DiFwd.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class SceneManager;
}

namespace brevok::Gameplays {

class EventUIDispatcher;
class IGameModeCapabilitiesProvider;

class GameplayModeScenesController final : public platform::di::IInitializable,
                                           public platform::di::IDisposable {
public:
    static constexpr float MENU_UNLOAD_DELAY = 1.0f;

    using Inject = platform::di::Inject<EventUIDispatcher&, IGameModeCapabilitiesProvider&, platform::SceneManager&>;
    GameplayModeScenesController(EventUIDispatcher& uiDispatcher, IGameModeCapabilitiesProvider& capabilities,
                                 platform::SceneManager& scenes);
    GameplayModeScenesController(const GameplayModeScenesController&) = delete;
    GameplayModeScenesController& operator=(const GameplayModeScenesController&) = delete;

    void Initialize() override;
    void Dispose() override;

    // Makes the mode's scene the loaded one; completes when it is loaded (or, canceled, with
    // OperationCanceledError).
    platform::Task<void> LoadedSceneForGameMode(EGameMode gameMode);
    // The build index of the mode scene loaded by this controller.
    [[nodiscard]] std::optional<int> LoadedScene() const { return _loadedScene; }

private:
    void StopLoading();
    platform::Task<std::optional<int>> LoadScene(std::string name, platform::CancellationToken token);
    platform::Task<void> UnloadScene(int buildIndex, platform::CancellationToken token);
    platform::Task<void> UnloadAfterMenuDelay();

    EventUIDispatcher& _uiDispatcher;
    IGameModeCapabilitiesProvider& _gameModeCapabilitiesProvider;
    platform::SceneManager& _scenes;
    std::unique_ptr<platform::CancellationTokenSource> _loadCTS;
    std::optional<int> _loadedScene;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace brevok::Gameplays
