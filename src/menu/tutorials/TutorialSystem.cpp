/*
 * Guards the single running tutorial and its stored finished flag. TryStart finds the config,
 * announces it and hands it to the step system with a callback; when the steps end or are
 * cancelled, that callback leads to TryFinish, which stores the flag if asked, announces the end
 * and frees the slot.
 */
#include "menu/tutorials/TutorialSystem.h"

#include <exception>
#include <stdexcept>

#include "app/prefs/PrefsExtensions.h"

namespace Dravik::Tutorials {

TutorialSystem::TutorialSystem(const TutorialsConfigs& configs, TutorialStepSystem& tutorialStepSystem,
                               platform::ISettingsStore& store)
    : _configs(configs), _tutorialStepSystem(tutorialStepSystem), _store(store) {}

// An id of "intro" gives "tutorial_intro_finished"; changing this format would lose sight of flags
// already stored.
std::string TutorialSystem::FinishedKey(std::string_view id) {
    return std::string(PrefsKeys::TUTORIAL) + "_" + std::string(id) + "_finished";
}

bool TutorialSystem::TryStart(std::string_view id) {
    if (_config != nullptr) {
        TutorialStartFailed.Invoke(std::string(id), _config->Id());
        return false;
    }
    const TutorialConfig* config = _configs.GetTutorialConfig(id);
    if (config == nullptr) {
        throw std::invalid_argument(std::string(id));
    }
    // Set before the event, so a subscriber that tries to start another tutorial is refused.
    _config = config;
    TutorialStarted.Invoke(*config);
    // The callback outlives this call, so it holds its own copy of the id; its letter case may
    // differ from the config's, which TryFinish allows for.
    std::string requested(id);
    _tutorialStepSystem.Activate(*config,
                                 [this, requested](bool completed) { TryFinish(requested, completed); });
    return true;
}

bool TutorialSystem::IsTutorialFinished(std::string_view id) const {
    const TutorialConfig* config = _configs.GetTutorialConfig(id);
    // An id without a config is looked up as spelled, since there is no authored spelling to use.
    return app::PrefsExtensions::GetBool(_store, FinishedKey(config != nullptr ? config->Id() : id),
                                         DefaultValues::FINISHED);
}

void TutorialSystem::StopTutorial(bool markAsCompleted) {
    if (_config == nullptr) {
        return;
    }
    _tutorialStepSystem.Deactivate(markAsCompleted);
}

bool TutorialSystem::TryFinish(const std::string& id, bool markAsCompleted) {
    if (_config == nullptr || !EqualsIgnoreCase(_config->Id(), id)) {
        return false;
    }
    const TutorialConfig& config = *_config;
    if (markAsCompleted) {
        // Stored before the event, so subscribers already read the tutorial as finished.
        MarkTutorialAsFinished(config.Id());
    }
    std::exception_ptr failure;
    try {
        TutorialFinished.Invoke(config);
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared even after a subscriber threw, so the next tutorial can start; until here a start
    // from a TutorialFinished subscriber is refused.
    _config = nullptr;
    if (failure) {
        std::rethrow_exception(failure);
    }
    return true;
}

void TutorialSystem::MarkTutorialAsFinished(std::string_view id) {
    app::PrefsExtensions::SetBool(_store, FinishedKey(id), true);
}

}  // namespace Dravik::Tutorials
