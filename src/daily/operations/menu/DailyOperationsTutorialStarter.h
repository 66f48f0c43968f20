// Offers the introduction tutorial of daily operations in the menu's tutorials window while the
// mode is available and its rules were never shown; the base starter adds its own rules (enabled,
// no tutorial running, this one not finished). Main thread.
#pragma once

#include "menu/tutorials/BaseTutorialStarter.h"
#include "menu/tutorials/IUIMenuTutorialStarter.h"
#include "platform/di/Inject.h"

namespace brevok::App::DailyOperations::Configs {
class DailyOperationsAvailableStateProvider;
}
namespace brevok::App::DailyOperations::Data {
class DailyOperationsPrefsProvider;
}

namespace brevok::App::DailyOperations {

struct DailyOperationsTutorialStarterConfig : Dravik::Tutorials::BaseTutorialStarterConfig {};

class DailyOperationsTutorialStarter final
    : public Dravik::Tutorials::BaseTutorialStarter<DailyOperationsTutorialStarterConfig>,
      public Dravik::Tutorials::IUIMenuTutorialStarter {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Tutorials::IUIMenuTutorialStarter>;
    using Inject = platform::di::Inject<const DailyOperationsTutorialStarterConfig&, Dravik::Tutorials::TutorialSystem&,
                                        const Configs::DailyOperationsAvailableStateProvider&,
                                        const Data::DailyOperationsPrefsProvider&>;
    DailyOperationsTutorialStarter(const DailyOperationsTutorialStarterConfig& config,
                                   Dravik::Tutorials::TutorialSystem& tutorials,
                                   const Configs::DailyOperationsAvailableStateProvider& availableStateProvider,
                                   const Data::DailyOperationsPrefsProvider& prefs)
        : BaseTutorialStarter(config, tutorials), _availableStateProvider(availableStateProvider), _prefs(prefs) {}

    [[nodiscard]] const std::string& StarterId() const override { return BaseTutorialStarter::StarterId(); }
    [[nodiscard]] bool CanBeStarted(std::string_view placement) const override {
        return BaseTutorialStarter::CanBeStarted(placement);
    }
    bool TryStart(std::string_view placement, std::function<void(bool)> completed) override {
        return BaseTutorialStarter::TryStart(placement, std::move(completed));
    }

protected:
    // The rules were never shown and the mode is available.
    [[nodiscard]] bool ShouldStart() const override;

private:
    const Configs::DailyOperationsAvailableStateProvider& _availableStateProvider;
    const Data::DailyOperationsPrefsProvider& _prefs;
};

}  // namespace brevok::App::DailyOperations
