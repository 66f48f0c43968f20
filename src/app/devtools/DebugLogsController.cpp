#include "app/devtools/DebugLogsController.h"

#include <fmt/format.h>

namespace app {

void DebugLogsController::Initialize() {
    SetLogsLevel(_debugLogsConfig.GetLogType());
}

void DebugLogsController::SetLogsLevel(LogType level) {
    // Said before the filter changes, so a run always shows which level it runs at.
    platform::Log::Info("DebugLogsController", "SetLogsLevel",
                        fmt::format("log level {}", LogTypeName(level)));
    _currentLogType = level;
    platform::Log::SetFilterLevel(ToLogLevel(level));
    LogTypeChanged.Invoke(level);
}

}  // namespace app
