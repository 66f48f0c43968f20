// Turns the start-up run's progress and the main scene's loading state into one fraction from 0 to 1
// for the loading view: one unit per start-up step, one for the held scene load (filled as it
// loads), one for its activation and, when the config waits for the game, one for the first level.
// A run that failed or was cancelled freezes the bar where it stands (Fail); after Stop nothing
// moves it. CurrentStep names the phase: the runner's step, then "scene_loading",
// "scene_activation", "game_initialization", then empty.
#pragma once

#include <string>

#include "app/loading/LoadingConfig.h"
#include "platform/core/Event.h"

namespace project::Loading {

class AppInitializationController;
class ILoadingView;
class SmoothSceneLoader;

class LoadingProgressController final {
public:
    LoadingProgressController(AppInitializationController& appInitialization, SmoothSceneLoader& sceneLoader,
                              const LoadingConfig& config, ILoadingView& view);
    ~LoadingProgressController();
    LoadingProgressController(const LoadingProgressController&) = delete;
    LoadingProgressController& operator=(const LoadingProgressController&) = delete;

    [[nodiscard]] float Progress() const { return _progress; }
    [[nodiscard]] const std::string& CurrentStep() const { return _currentStep; }
    [[nodiscard]] bool IsStopped() const { return _isStopped; }

    // Subscribes to the runner and the loader and sets the bar at once.
    void Start();
    void Stop();
    void MarkGameReady();
    // Stop, and the indicator stops where it stands.
    void Fail();
    void UpdateProgress(bool immediately);

    // Raised after each change of CurrentStep, with the new name.
    platform::Event<const std::string&> StepChanged;

private:
    AppInitializationController& _appInitialization;
    SmoothSceneLoader& _sceneLoader;
    LoadingConfig _config;
    ILoadingView& _view;
    platform::SubscriptionBag _subscriptions;
    std::string _currentStep;
    float _progress = 0.0f;
    bool _isGameReady = false;
    bool _isStopped = false;
};

}  // namespace project::Loading
