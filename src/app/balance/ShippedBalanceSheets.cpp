#include "app/balance/ShippedBalanceSheets.h"

namespace Quenby::BalanceSheets {

bool TryFindShippedSheet(std::string_view id, CsvSheetParserConfig& sheet) {
    for (const CsvSheetParserConfig& shipped : ShippedSheets()) {
        if (shipped.Id == id) {
            sheet = shipped;
            return true;
        }
    }
    return false;
}

}  // namespace Quenby::BalanceSheets
