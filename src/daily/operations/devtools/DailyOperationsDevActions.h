// What the developer page "Daily operations" and the menu's daily_ops dev buttons do, in one place:
// the day check (made anew after midnight, the availability told), today's missions with their
// objective and modifier, starting a mission and rerolling the day's modifier. Each action logs what
// it did and catches what it throws, so a wrong press is a log line, never a crash. Main thread.
#pragma once

#include <string>
#include <vector>

#include "platform/di/Inject.h"

namespace brevok::App::DailyOperations::Gameplay {
class DailyOperationsGameplayLauncher;
}
namespace brevok::App::DailyOperations::Queries {
class DailyOperationsStateQueryService;
}
namespace brevok::App::DailyOperations::Progress {
class DailyOperationsProgressService;
}

namespace brevok::App::DailyOperations::DevTools {

class DailyOperationsDevActions final {
public:
    using Inject = platform::di::Inject<Queries::DailyOperationsStateQueryService&,
                                        Progress::DailyOperationsProgressService&,
                                        Gameplay::DailyOperationsGameplayLauncher&>;
    DailyOperationsDevActions(Queries::DailyOperationsStateQueryService& queries,
                              Progress::DailyOperationsProgressService& progress,
                              Gameplay::DailyOperationsGameplayLauncher& launcher)
        : _queries(queries), _progress(progress), _launcher(launcher) {}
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

private:
    Queries::DailyOperationsStateQueryService& _queries;
    Progress::DailyOperationsProgressService& _progress;
    Gameplay::DailyOperationsGameplayLauncher& _launcher;
};

}  // namespace brevok::App::DailyOperations::DevTools
