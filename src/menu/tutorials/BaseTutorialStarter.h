// The common rules of a tutorial starter: its config is enabled, no tutorial runs, its tutorial is
// not finished, and the derived starter's own ShouldStart holds (asked only when the rest pass). A
// start remembers the caller's callback and calls it once with true when that tutorial ends (or at
// once when the tutorial system refused it); a refused TryStart calls it with false. Bound as a
// single instance with the container's initialize and dispose hooks. Main thread only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "menu/tutorials/IUIMenuTutorialStarter.h"
#include "menu/tutorials/TutorialSystem.h"
#include "menu/tutorials/TutorialsConfigs.h"
#include "platform/di/Hooks.h"

namespace Dravik::Tutorials {

struct BaseTutorialStarterConfig {
    bool _isEnabled = true;
    std::string _starterId;
    std::string _tutorialId;

    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    [[nodiscard]] const std::string& StarterId() const { return _starterId; }
    [[nodiscard]] const std::string& TutorialId() const { return _tutorialId; }
};

template <class T>
class BaseTutorialStarter : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    BaseTutorialStarter(T config, TutorialSystem& tutorialSystem)
        : StarterConfig(std::move(config)), _tutorialSystem(tutorialSystem) {}
    BaseTutorialStarter(const BaseTutorialStarter&) = delete;
    BaseTutorialStarter& operator=(const BaseTutorialStarter&) = delete;

    void Initialize() override { InternalInitialize(); }
    void Dispose() override { InternalDispose(); }

    [[nodiscard]] virtual const std::string& StarterId() const { return StarterConfig.StarterId(); }
    [[nodiscard]] virtual bool CanBeStarted(std::string_view placement) const {
        return CanStartTutorial(GetTutorialId(placement));
    }
    virtual bool TryStart(std::string_view placement, std::function<void(bool)> completed) {
        const std::string id = GetTutorialId(placement);
        if (!CanStartTutorial(id)) {
            if (completed) {
                completed(false);
            }
            return false;
        }
        StartTutorial(id, placement, std::move(completed));
        return true;
    }

    [[nodiscard]] bool IsEnabled() const { return StarterConfig.IsEnabled(); }
    [[nodiscard]] bool CanStartTutorial(const std::string& tutorialId) const {
        return IsEnabled() && !_tutorialSystem.IsTutorialActive() &&
               !_tutorialSystem.IsTutorialFinished(tutorialId) && ShouldStart();
    }

protected:
    virtual void InternalInitialize() {
        _finished = _tutorialSystem.TutorialFinished.Subscribe(
            [this](const TutorialConfig& config) { OnTutorialFinished(config); });
    }
    virtual void InternalDispose() { _tutorialSystem.TutorialFinished.Unsubscribe(_finished); }
    [[nodiscard]] virtual std::string GetTutorialId(std::string_view) const {
        return StarterConfig.TutorialId();
    }
    virtual void StartTutorial(const std::string& tutorialId, std::string_view,
                               std::function<void(bool)> completed) {
        _startedTutorialId = tutorialId;
        _completedCallback = std::move(completed);
        _started = _tutorialSystem.TryStart(tutorialId);
        if (!_started) {
            RaiseCompletedCallback();
        }
    }
    [[nodiscard]] virtual bool ShouldStart() const = 0;

    void OnTutorialFinished(const TutorialConfig& config) {
        if (_started && EqualsIgnoreCase(config.Id(), _startedTutorialId)) {
            _started = false;
            RaiseCompletedCallback();
        }
    }
    void RaiseCompletedCallback() {
        if (_completedCallback) {
            auto callback = std::move(_completedCallback);
            _completedCallback = nullptr;
            callback(true);
        }
    }

    T StarterConfig;
    TutorialSystem& _tutorialSystem;

private:
    bool _started = false;
    std::string _startedTutorialId;
    std::function<void(bool)> _completedCallback;
    platform::SubscriptionId _finished = 0;
};

}  // namespace Dravik::Tutorials
