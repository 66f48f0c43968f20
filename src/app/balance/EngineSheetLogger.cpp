#include "app/balance/EngineSheetLogger.h"

#include "platform/core/Log.h"

namespace Quenby::BalanceSheets {

void EngineSheetLogger::Log(SheetLogLevel level, std::string_view message) {
    if (level >= SheetLogLevel::Error) {
        platform::Log::Write(platform::LogLevel::Error, message);
    } else if (level == SheetLogLevel::Warning) {
        platform::Log::Write(platform::LogLevel::Warning, message);
    } else {
        platform::Log::Write(platform::LogLevel::Info, message);
    }
}

}  // namespace Quenby::BalanceSheets
