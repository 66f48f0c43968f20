#include "app/balance/CsvSheetLoader.h"

#include <fmt/format.h>

namespace Quenby::BalanceSheets::detail {

void LogBakeFailure(std::string_view loaderName, int errorCount) {
    platform::Log::Error(
        loaderName, "BakeSheetContainer",
        fmt::format("Sheet container baked with {0} errors. Please check the logs for details "
                    "and fix the issues before proceeding.",
                    errorCount));
}

void LogBakeException(std::string_view loaderName, const std::exception& error) {
    platform::Log::Error(loaderName, "BakeSheetContainer", error.what());
}

}  // namespace Quenby::BalanceSheets::detail
