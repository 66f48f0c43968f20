/*
 * Runs the loading screen from the view, services and texts it was given. Construct must come
 * before Start, which builds a loader, a progress controller over it and a launcher over both, and
 * then sets the launcher going. Step changes come back as log lines and phase texts, and the
 * launcher's events report the activated main scene and the end of loading.
 */
#include "composition/startup/LoadingSceneContext.h"

#include <cmath>
#include <utility>

#include "app/loading/AppInitializationController.h"
#include "app/loading/LoadingProgressController.h"
#include "app/loading/LoadingScreenLauncher.h"
#include "app/loading/SmoothSceneLoader.h"
#include "app/loading/UISceneLoadingView.h"
#include "platform/core/Log.h"

namespace project {

LoadingSceneContext::LoadingSceneContext() = default;

// Defined here, where the controllers' headers are included, because a unique_ptr needs the
// complete type to delete its object.
LoadingSceneContext::~LoadingSceneContext() = default;

void LoadingSceneContext::Construct(Loading::UISceneLoadingView& view, Services services,
                                    Loading::LoadingConfig config, nlohmann::json phases,
                                    std::function<void()> mainSceneActivated) {
    // Held as a Ref because the view can go before this object does; every later use checks it.
    _view = platform::Ref<Loading::UISceneLoadingView>(&view);
    _services = services;
    _config = config;
    _phases = std::move(phases);
    _mainSceneActivated = std::move(mainSceneActivated);
}

void LoadingSceneContext::Start() {
    Loading::UISceneLoadingView* view = _view.Get();
    if (view == nullptr || _services.appInitialization == nullptr || _services.scenes == nullptr) {
        platform::Log::Error("LoadingSceneContext", "Start",
                             "not constructed; the loading screen does not run");
        return;
    }
    _loader = std::make_unique<Loading::SmoothSceneLoader>(_services.scenes, _services.technicalAnalytics);
    _progress = std::make_unique<Loading::LoadingProgressController>(*_services.appInitialization, *_loader,
                                                                     _config, *view);
    // Handlers are attached before the launcher is initialized, so events raised during Initialize
    // are heard too.
    _progress->StepChanged.Subscribe([this](const std::string& phase) { OnPhase(phase); });
    _launcher = std::make_unique<Loading::LoadingScreenLauncher>(*view, *_progress, _config, *_loader,
                                                                 *_services.appInitialization,
                                                                 _services.isGameInitialized);
    _launcher->MainSceneActivated.Subscribe([this] {
        // The callback is optional, and calling an empty std::function would throw.
        if (_mainSceneActivated) {
            _mainSceneActivated();
        }
    });
    _launcher->Finished.Subscribe([this] {
        const Loading::UISceneLoadingView* shown = _view.Get();
        const float displayed = shown == nullptr ? 0.0f : shown->DisplayedProgress();
        platform::Log::Info("LoadingSceneContext", "OnFinished",
                            "loading finished at " + Loading::UISceneLoadingView::ProgressText(displayed));
    });
    _launcher->Initialize();
}

void LoadingSceneContext::OnDestroy() {
    // There is no launcher when Start was never run or gave up early.
    if (_launcher) {
        _launcher->Dispose();
    }
}

void LoadingSceneContext::OnPhase(const std::string& phase) {
    // Rounded down so that the log does not claim completion early: a progress of 0.999 gives 99.9
    // and is logged as 99%.
    const int percent = static_cast<int>(std::floor(_progress->Progress() * 100.0f));
    platform::Log::Info("LoadingSceneContext", "OnPhase",
                        "phase=" + (phase.empty() ? std::string("done") : phase) +
                            " progress=" + std::to_string(percent) + "%");
    if (Loading::UISceneLoadingView* view = _view.Get()) {
        std::string text = phase;
        // A phase without a text in the table is shown by its own name. The contains check matters
        // because operator[] on a non-const JSON object would insert a null for a missing key.
        if (_phases.is_object() && _phases.contains(phase) && _phases[phase].is_string()) {
            text = _phases[phase].get<std::string>();
        }
        view->SetPhaseText(std::move(text));
    }
}

}  // namespace project
