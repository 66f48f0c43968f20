#include "app/balance/CsvSheetLoader.h"

#include <fmt/format.h>

namespace Quenby::BalanceSheets::detail {

void LogBakeFailure(std::string_view loaderName, int errorCount) {
    const std::runtime_error error(
        fmt::format("Sheet container baked with {0} errors. Please check the logs for details and fix the "
                    "issues before proceeding.",
                    errorCount));
    platform::Log::Error(loaderName, "BakeSheetContainer", error.what());
    platform::Log::Exception(error);
}

void LogBakeException(std::string_view loaderName, const std::exception& error) {
    platform::Log::Error(loaderName, "BakeSheetContainer", error.what());
    platform::Log::Exception(error);
}

}  // namespace Quenby::BalanceSheets::detail
