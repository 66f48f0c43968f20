/*
 * Finds a packed sheet description by id with a linear scan over the shipped list; the logging
 * variant wraps that scan and reports a miss under owner's name.
 */
#include "app/balance/ShippedBalanceSheets.h"

#include <string>

#include "platform/core/Log.h"

namespace Quenby::BalanceSheets {

bool TryFindShippedSheet(std::string_view id, CsvSheetParserConfig& sheet) {
    for (const CsvSheetParserConfig& shipped : ShippedSheets()) {
        if (shipped.Id == id) {
            // Written only on a match, so a miss leaves the caller's sheet as it was.
            sheet = shipped;
            return true;
        }
    }
    return false;
}

bool TryFindShippedSheetOrLog(std::string_view id, std::string_view owner, CsvSheetParserConfig& sheet) {
    if (TryFindShippedSheet(id, sheet)) {
        return true;
    }
    platform::Log::Error(owner, "SheetParsers", "the build lists no \"" + std::string(id) + "\" sheet");
    return false;
}

}  // namespace Quenby::BalanceSheets
