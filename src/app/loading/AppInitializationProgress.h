// Where the start-up run stands: the step that runs or ran last, how many steps have finished, of
// how many, and the run's status. A plain value, copied into every ProgressChanged event.
#pragma once

#include <cstdint>
#include <string>

namespace project::Loading {

struct AppInitializationProgress {
    enum class EStatus : std::int32_t { Pending = 0, Running = 1, Succeeded = 2, Failed = 3, Canceled = 4 };

    std::string CurrentStep;
    std::int32_t CompletedSteps = 0;
    std::int32_t TotalSteps = 0;
    EStatus Status = EStatus::Pending;

    friend bool operator==(const AppInitializationProgress&, const AppInitializationProgress&) = default;
};

}  // namespace project::Loading
