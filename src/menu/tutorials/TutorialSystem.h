// The tutorial library's entry point: starts a tutorial by id (one at a time), tells whether one is
// running and whether a tutorial is finished, stops the running one, and announces starts, ends and
// refused starts. The finished flag ("tutorial_<id>_finished", a 0/1 int) is kept under the
// config's own id, so requests that spell the id in another letter case read and write the same
// flag and a finished tutorial cannot be offered twice. Main thread only.
#pragma once

#include <string>
#include <string_view>

#include "menu/tutorials/TutorialConfig.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialsConfigs.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace Dravik::Tutorials {

class TutorialSystem final {
public:
    struct PrefsKeys {
        static constexpr std::string_view TUTORIAL = "tutorial";
    };
    struct DefaultValues {
        static constexpr bool FINISHED = false;
    };

    using Inject = platform::di::Inject<TutorialsConfigs&, TutorialStepSystem&, platform::ISettingsStore&>;
    TutorialSystem(const TutorialsConfigs& configs, TutorialStepSystem& tutorialStepSystem,
                   platform::ISettingsStore& store);
    TutorialSystem(const TutorialSystem&) = delete;
    TutorialSystem& operator=(const TutorialSystem&) = delete;

    // Starts the tutorial unless one runs (then TutorialStartFailed, false). An unknown id throws
    // std::invalid_argument carrying the id, with nothing changed.
    bool TryStart(std::string_view id);
    // From the start request until TutorialFinished's subscribers have run.
    [[nodiscard]] bool IsTutorialActive() const { return _config != nullptr; }
    [[nodiscard]] bool IsTutorialFinished(std::string_view id) const;
    // Cancels the running tutorial, writing its flag when markAsCompleted; nothing while idle.
    void StopTutorial(bool markAsCompleted);
    // The settings-store key of a tutorial's finished flag.
    [[nodiscard]] static std::string FinishedKey(std::string_view id);

    platform::Event<const TutorialConfig&> TutorialStarted;
    platform::Event<const TutorialConfig&> TutorialFinished;
    platform::Event<const std::string&, const std::string&> TutorialStartFailed;

private:
    bool TryFinish(const std::string& id, bool markAsCompleted);
    void MarkTutorialAsFinished(std::string_view id);

    const TutorialsConfigs& _configs;
    TutorialStepSystem& _tutorialStepSystem;
    platform::ISettingsStore& _store;
    const TutorialConfig* _config = nullptr;
};

}  // namespace Dravik::Tutorials
