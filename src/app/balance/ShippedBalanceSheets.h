// The balance sheets this build knows, as the build packed them from assets/balance: sheets.json lists
// each sheet (id, number culture, pages with their keys in the "balance" storage) and
// "<sheet id>/<page id>.csv" holds a page's default text. A page without a file is declared with an
// empty text, so remote values can still fill it. Filled by a generated source; the data lives as long
// as the program.
#pragma once

#include <span>
#include <string_view>

#include "app/balance/BaseCsvSheetParser.h"

namespace Quenby::BalanceSheets {

struct ShippedBalancePage {
    std::string_view Key;
    // Base64 of the gzip of the page's CSV; empty when the build has no default for it.
    std::string_view Text;
};

// Every sheet of assets/balance/sheets.json, in file order.
[[nodiscard]] std::span<const CsvSheetParserConfig> ShippedSheets();
// Every page key of those sheets with its packed default text, in file order.
[[nodiscard]] std::span<const ShippedBalancePage> ShippedBalancePages();
// The shipped description of sheet id; false when the build lists no such sheet.
[[nodiscard]] bool TryFindShippedSheet(std::string_view id, CsvSheetParserConfig& sheet);

}  // namespace Quenby::BalanceSheets
