/*
 * Splits a scene load at the point where the engine waits for permission to activate: the first
 * half returns the held operation, and the caller hands it back to the second half to let it go
 * live. Both halves poll the operation once a frame. Progress and the activated flag describe the
 * latest load and are reset when a new one starts. They are stored before their events are raised,
 * because listeners such as the progress controller read the state back instead of using the
 * argument.
 */
#include "app/loading/SmoothSceneLoader.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/remote_configs/ITechnicalAnalytics.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneOperation.h"

namespace project::Loading {

SmoothSceneLoader::SmoothSceneLoader(platform::SceneManager* scenes,
                                     Quenby::RemoteConfigs::ITechnicalAnalytics* technicalAnalytics)
    : _scenes(scenes), _technicalAnalytics(technicalAnalytics) {}

platform::Task<std::shared_ptr<platform::SceneOperation>> SmoothSceneLoader::LoadWithoutActivationAsync(
    int sceneBuildIndex, platform::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    std::shared_ptr<platform::SceneOperation> operation = _scenes->LoadSceneAsync(sceneBuildIndex);
    // Set before the first frame wait, so the scene cannot go live while the start-up steps are
    // still running.
    operation->SetAllowSceneActivation(false);
    _isActivated = false;
    SetProgress(0.0f);
    // The IsDone test ends the loop for an operation that finishes without ever reporting 0.9.
    // Success is not checked here; LoadToCompleteAsync does that.
    while (operation->Progress() < PRELOAD_COMPLETE_PROGRESS && !operation->IsDone()) {
        co_await platform::NextFrame(token);
        SetOperationProgress(operation->Progress());
    }
    // Fills the bar when the loop was never entered or ended through IsDone; otherwise the value
    // is already 1 and no event is raised.
    SetProgress(1.0f);
    co_return operation;
}

platform::Task<> SmoothSceneLoader::LoadToCompleteAsync(std::shared_ptr<platform::SceneOperation> operation,
                                                        platform::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // From here a cancel ends only the wait: the hold is not put back, and Activated is not
    // raised.
    operation->SetAllowSceneActivation(true);
    while (!operation->IsDone()) {
        co_await platform::NextFrame(token);
    }
    if (!operation->Succeeded()) {
        throw std::runtime_error("the scene " + operation->SceneName() + " could not be loaded");
    }
    MarkActivated();
}

// Never yields false; a failed load or a cancel arrives as an exception.
platform::Task<bool> SmoothSceneLoader::LoadScene(int sceneBuildIndex, platform::CancellationToken token) {
    platform::Task<std::shared_ptr<platform::SceneOperation>> held =
        LoadWithoutActivationAsync(sceneBuildIndex, token);
    std::shared_ptr<platform::SceneOperation> operation = co_await held;
    platform::Task<> completing = LoadToCompleteAsync(operation, token);
    co_await completing;
    co_return true;
}

// Gives -1 when there is no active scene.
int SmoothSceneLoader::GetActiveSceneBuildIndex() const {
    platform::Scene* active = _scenes->GetActiveScene();
    return active == nullptr ? -1 : active->BuildIndex();
}

platform::Scene* SmoothSceneLoader::GetScene(int sceneBuildIndex) const {
    return _scenes->GetSceneByBuildIndex(sceneBuildIndex);
}

// When the scene is not loaded, the active scene stays as it was and no "_enter" event is sent.
void SmoothSceneLoader::SetActiveScene(int sceneBuildIndex) {
    if (platform::Scene* scene = GetScene(sceneBuildIndex)) {
        SetActiveScene(*scene);
    } else {
        platform::Log::Error("SmoothSceneLoader", "SetActiveScene",
                             "no loaded scene at build index " + std::to_string(sceneBuildIndex));
    }
}

void SmoothSceneLoader::SetActiveScene(platform::Scene& scene) {
    TrackTechnicalEvent(scene.Name() + "_enter");
    _scenes->SetActiveScene(scene);
}

void SmoothSceneLoader::UnloadScene(int sceneBuildIndex) {
    platform::Scene* scene = GetScene(sceneBuildIndex);
    if (scene == nullptr) {
        platform::Log::Warning("SmoothSceneLoader", "UnloadScene",
                               "no loaded scene at build index " + std::to_string(sceneBuildIndex));
        return;
    }
    // The name is read before the unload starts, while the scene is still there.
    TrackTechnicalEvent(scene->Name() + "_exit");
    _scenes->UnloadSceneAsync(*scene);
}

void SmoothSceneLoader::SetProgress(float value) {
    if (value == _progress) {
        return;
    }
    _progress = value;
    ProgressChanged.Invoke(value);
}

void SmoothSceneLoader::SetOperationProgress(float operationProgress) {
    // An engine value of 0.45 reads as 0.5, and 0.9 or more as exactly 1, which the progress
    // controller needs to leave its "scene_loading" phase. Negative values become 0.
    SetProgress(operationProgress >= PRELOAD_COMPLETE_PROGRESS
                    ? 1.0f
                    : std::max(0.0f, operationProgress / PRELOAD_COMPLETE_PROGRESS));
}

void SmoothSceneLoader::MarkActivated() {
    // Raises Activated at most once per load; LoadWithoutActivationAsync clears the flag for the
    // next one.
    if (_isActivated) {
        return;
    }
    _isActivated = true;
    Activated.Invoke();
}

void SmoothSceneLoader::TrackTechnicalEvent(const std::string& stepName) {
    if (_technicalAnalytics != nullptr) {
        _technicalAnalytics->TrackTechnicalEvent(stepName);
    }
}

}  // namespace project::Loading
