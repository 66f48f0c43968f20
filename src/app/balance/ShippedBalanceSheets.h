// The balance sheets this build knows, as the build packed them from assets/balance: sheets.json lists
// each sheet (id, number culture, pages with their keys in the "balance" storage) and
// "<sheet id>/<page id>.csv" holds a page's default text. A page without a file is declared with an
// empty text, so remote values can still fill it. Filled by a generated source; the data lives as long
// as the program.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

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
// TryFindShippedSheet, logging an error for owner when the build lists no such sheet.
[[nodiscard]] bool TryFindShippedSheetOrLog(std::string_view id, std::string_view owner,
                                            CsvSheetParserConfig& sheet);

// The parsers a feature hands the sheet pipeline: one Parser for shipped sheet id (made from the
// sheet's description and args), or none when the build lists no such sheet.
template <class Parser, class... Args>
[[nodiscard]] std::vector<std::shared_ptr<BaseCsvSheetParser>> ShippedSheetParsers(std::string_view id,
                                                                                   std::string_view owner,
                                                                                   Args&&... args) {
    std::vector<std::shared_ptr<BaseCsvSheetParser>> parsers;
    CsvSheetParserConfig sheet;
    if (TryFindShippedSheetOrLog(id, owner, sheet)) {
        parsers.push_back(std::make_shared<Parser>(sheet, std::forward<Args>(args)...));
    }
    return parsers;
}

}  // namespace Quenby::BalanceSheets
