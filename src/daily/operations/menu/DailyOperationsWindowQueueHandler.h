// The "daily_operations" turn of the main menu's windows queue: checks today's missions, publishes
// whether the mode is available and, after a daily-operations battle, reopens the popup (without
// waiting for it). The turn always ends before it returns, also when the day check fails (logged).
#pragma once

#include <string>

#include "menu/shell/IOrderedShowWindow.h"
#include "platform/di/Inject.h"

namespace Dravik::AppInfo {
// Forward declarations are enough for these types, because the class holds them by reference; the
// .cpp includes the full headers.
class IDateTimeProvider;
}
namespace brevok::App::DailyOperations::Configs {
class DailyOperationsAvailableStateProvider;
class DailyOperationsConfigProvider;
class DailyOperationsContentCheck;
}  // namespace brevok::App::DailyOperations::Configs
namespace brevok::App::DailyOperations::Data {
class DailyOperationsSystem;
}
namespace brevok::App::DailyOperations::Gameplay {
class DailyOperationsMenuPopupRequestState;
}

namespace brevok::App::DailyOperations {

class DailyOperationsGeneratorController;
class DailyOperationsPopupController;

// Keeps no result of a day check: each turn asks its collaborators anew. They are held by
// reference, so they must outlive the handler.
class DailyOperationsWindowQueueHandler final : public Menu::IOrderedShowWindow {
public:
    using Interfaces = platform::di::Interfaces<Menu::IOrderedShowWindow>;
    using Inject = platform::di::Inject<const Data::DailyOperationsSystem&, const Configs::DailyOperationsConfigProvider&,
                                        DailyOperationsGeneratorController&,
                                        Configs::DailyOperationsAvailableStateProvider&,
                                        Gameplay::DailyOperationsMenuPopupRequestState&,
                                        DailyOperationsPopupController&, const Dravik::AppInfo::IDateTimeProvider&,
                                        Configs::DailyOperationsContentCheck&>;
    // Only binds the references and calls none of the collaborators. The parameters stand in the
    // same order as the types in Inject; change both together.
    DailyOperationsWindowQueueHandler(const Data::DailyOperationsSystem& dailyOperationsSystem,
                                      const Configs::DailyOperationsConfigProvider& configProvider,
                                      DailyOperationsGeneratorController& generatorController,
                                      Configs::DailyOperationsAvailableStateProvider& availableStateProvider,
                                      Gameplay::DailyOperationsMenuPopupRequestState& menuPopupRequestState,
                                      DailyOperationsPopupController& popupController,
                                      const Dravik::AppInfo::IDateTimeProvider& dateTime,
                                      Configs::DailyOperationsContentCheck& contentCheck)
        : _dailyOperationsSystem(dailyOperationsSystem),
          _configProvider(configProvider),
          _generatorController(generatorController),
          _availableStateProvider(availableStateProvider),
          _menuPopupRequestState(menuPopupRequestState),
          _popupController(popupController),
          _dateTime(dateTime),
          _contentCheck(contentCheck) {}
    // Copying is disabled, since a copy would be a second handler with the same window id acting
    // on the same collaborators.
    DailyOperationsWindowQueueHandler(const DailyOperationsWindowQueueHandler&) = delete;
    DailyOperationsWindowQueueHandler& operator=(const DailyOperationsWindowQueueHandler&) = delete;

    // Returns a reference to the member, which stays valid only as long as the handler lives.
    [[nodiscard]] const std::string& WindowOrderId() const override { return _id; }
    // Stays false even for a turn that opens the popup.
    [[nodiscard]] bool BreakTheQueueOnShow() const override { return false; }
    // The turn is accepted unconditionally, because the day check has to run even when there is no
    // popup to open; whether one opens is decided in CheckDay.
    [[nodiscard]] bool ShouldShowWindow(std::string_view) override { return true; }
    // The placement is ignored, and an empty callback is allowed.
    void RequestShowWindow(std::function<void()> completed, std::string_view placement) override;

private:
    // May throw; RequestShowWindow catches what derives from std::exception, so call it from
    // there.
    void CheckDay();

    // A std::string rather than a literal, because WindowOrderId returns a reference to one.
    std::string _id = "daily_operations";
    const Data::DailyOperationsSystem& _dailyOperationsSystem;
    const Configs::DailyOperationsConfigProvider& _configProvider;
    // Used twice in a check: first to ensure the day's missions, then to ask whether they are
    // there.
    DailyOperationsGeneratorController& _generatorController;
    // Told the outcome on both paths of CheckDay, false on the early exit.
    Configs::DailyOperationsAvailableStateProvider& _availableStateProvider;
    // Asked only once the day's missions are known to be there.
    Gameplay::DailyOperationsMenuPopupRequestState& _menuPopupRequestState;
    DailyOperationsPopupController& _popupController;
    const Dravik::AppInfo::IDateTimeProvider& _dateTime;
    // Reached only when the system is initialized and the current level allows the mode.
    Configs::DailyOperationsContentCheck& _contentCheck;
};

}  // namespace brevok::App::DailyOperations
