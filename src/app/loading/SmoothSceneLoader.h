// Loads the main scene with its activation held and reports a progress from 0 to 1 for the loading
// bar (a held load reports at most 0.9 of the engine's progress, which reads as 1), then lets it
// finish and raises Activated. It also makes scenes active and unloads them, each framed by the
// technical events "<scene name>_enter" and "<scene name>_exit". All access is by build index.
//
// SetProgress raises ProgressChanged once per distinct value. The loads poll once a frame on the
// frame loop and end with OperationCanceledError when their token is cancelled. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/scene/SceneFwd.h"

namespace platform {
class SceneManager;
class SceneOperation;
}  // namespace platform
namespace Quenby::RemoteConfigs {
class ITechnicalAnalytics;
}

namespace project::Loading {

class SmoothSceneLoader final {
public:
    // A held load reports at most this engine progress; it maps to 1.
    static constexpr float PRELOAD_COMPLETE_PROGRESS = 0.9f;

    // Without a scene manager only the progress state works (tests of the bar).
    explicit SmoothSceneLoader(platform::SceneManager* scenes = nullptr,
                               Quenby::RemoteConfigs::ITechnicalAnalytics* technicalAnalytics = nullptr);
    SmoothSceneLoader(const SmoothSceneLoader&) = delete;
    SmoothSceneLoader& operator=(const SmoothSceneLoader&) = delete;

    [[nodiscard]] float Progress() const { return _progress; }
    [[nodiscard]] bool IsActivated() const { return _isActivated; }

    // Starts an additive load with activation held and completes when it waits at 0.9.
    platform::Task<std::shared_ptr<platform::SceneOperation>> LoadWithoutActivationAsync(
        int sceneBuildIndex, platform::CancellationToken token = {});
    // Releases the hold and completes when the scene is live; then raises Activated.
    platform::Task<> LoadToCompleteAsync(std::shared_ptr<platform::SceneOperation> operation,
                                         platform::CancellationToken token = {});
    // Both of the above in turn; true once the scene is live.
    platform::Task<bool> LoadScene(int sceneBuildIndex, platform::CancellationToken token = {});

    [[nodiscard]] int GetActiveSceneBuildIndex() const;
    [[nodiscard]] platform::Scene* GetScene(int sceneBuildIndex) const;
    void SetActiveScene(int sceneBuildIndex);
    void SetActiveScene(platform::Scene& scene);
    // Starts unloading the scene; the unload is not awaited.
    void UnloadScene(int sceneBuildIndex);

    void SetProgress(float value);
    // The engine's load progress of a held load, scaled so that the held point reads as 1.
    void SetOperationProgress(float operationProgress);
    void MarkActivated();

    platform::Event<float> ProgressChanged;
    platform::Event<> Activated;

private:
    void TrackTechnicalEvent(const std::string& stepName);

    platform::SceneManager* _scenes = nullptr;
    Quenby::RemoteConfigs::ITechnicalAnalytics* _technicalAnalytics = nullptr;
    float _progress = 0.0f;
    bool _isActivated = false;
};

}  // namespace project::Loading
