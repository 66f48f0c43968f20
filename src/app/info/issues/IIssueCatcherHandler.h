// One consumer of caught issues: gets every error, assert and exception message of the log (and,
// to decide for itself, every other message), one frame-end later, on the main thread.
#pragma once

#include <string_view>

#include "platform/core/Log.h"

namespace Dravik::AppInfo {

class IIssueCatcherHandler {
public:
    virtual ~IIssueCatcherHandler() = default;
    virtual void LogMessage(std::string_view condition, std::string_view stackTrace,
                            platform::LogLevel logType) = 0;
};

}  // namespace Dravik::AppInfo
