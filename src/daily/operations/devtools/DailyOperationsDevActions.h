// What the developer page "Daily operations" and the menu's daily_ops dev buttons do, in one place:
// the day check (made anew after midnight, the availability told), today's missions with their
// objective and modifier, starting a mission and rerolling the day's modifier. Each action logs what
// it did and catches what it throws, so a wrong press is a log line, never a crash. While the mode's
// gate is closed (switched off, or the player below its level) nothing runs. Main thread.
#pragma once

#include <string>
#include <vector>

#include "platform/di/Inject.h"

namespace brevok::App::DailyOperations::Gameplay {
class DailyOperationsGameplayLauncher;
}
namespace brevok::App::DailyOperations::Configs {
class DailyOperationsAvailableStateProvider;
class DailyOperationsConfigProvider;
}  // namespace brevok::App::DailyOperations::Configs
namespace brevok::App::DailyOperations {
class DailyOperationsProgressService;
class DailyOperationsStateQueryService;
}  // namespace brevok::App::DailyOperations

namespace brevok::App::DailyOperations::DevTools {

class DailyOperationsDevActions final {
public:
    using Inject = platform::di::Inject<const Configs::DailyOperationsConfigProvider&,
                                        Configs::DailyOperationsAvailableStateProvider&,
                                        DailyOperationsStateQueryService&, DailyOperationsProgressService&,
                                        Gameplay::DailyOperationsGameplayLauncher&>;
    DailyOperationsDevActions(const Configs::DailyOperationsConfigProvider& config,
                              Configs::DailyOperationsAvailableStateProvider& available,
                              DailyOperationsStateQueryService& queries,
                              DailyOperationsProgressService& progress,
                              Gameplay::DailyOperationsGameplayLauncher& launcher)
        : _config(config),
          _available(available),
          _queries(queries),
          _progress(progress),
          _launcher(launcher) {}
    DailyOperationsDevActions(const DailyOperationsDevActions&) = delete;
    DailyOperationsDevActions& operator=(const DailyOperationsDevActions&) = delete;

    // The day check; false (logged) when the mode has no data today.
    bool Check();
    // One line per mission of today: number, objective, modifier, completed; empty without data.
    [[nodiscard]] std::vector<std::string> DescribeMissions();
    // Launches today's mission; false (logged) when it could not start.
    bool StartMission(int missionNumber);
    // Rerolls the day's modifier and saves; false (logged) without data.
    bool Reroll();

    // The gate; false (logged with why) when closed.
    [[nodiscard]] bool IsOpen(const char* action) const;

private:
    const Configs::DailyOperationsConfigProvider& _config;
    Configs::DailyOperationsAvailableStateProvider& _available;
    DailyOperationsStateQueryService& _queries;
    DailyOperationsProgressService& _progress;
    Gameplay::DailyOperationsGameplayLauncher& _launcher;
};

}  // namespace brevok::App::DailyOperations::DevTools
