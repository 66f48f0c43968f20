// The log level of a development run: at start it sets the log's filter to the config's level, and
// a developer can switch it later. The filter is process-wide (platform::Log), so the last level
// set holds until another is set. Bound only with the developer panel; main thread only.
#pragma once

#include "app/devtools/DebugLogsConfig.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace app {

class DebugLogsController final : public platform::di::IInitializable {
public:
    using Inject = platform::di::Inject<const DebugLogsConfig&>;
    explicit DebugLogsController(const DebugLogsConfig& debugLogsConfig)
        : _debugLogsConfig(debugLogsConfig) {}
    DebugLogsController(const DebugLogsController&) = delete;
    DebugLogsController& operator=(const DebugLogsController&) = delete;

    // Applies the config's GetLogType.
    void Initialize() override;

    // The level set last; Log before Initialize.
    [[nodiscard]] LogType CurrentLogType() const { return _currentLogType; }

    // Stores level, sets the log's filter to the platform level of the same name and raises
    // LogTypeChanged (also for the level already set).
    void SetLogsLevel(LogType level);

    platform::Event<LogType> LogTypeChanged;

private:
    const DebugLogsConfig& _debugLogsConfig;
    LogType _currentLogType = LogType::Log;
};

}  // namespace app
