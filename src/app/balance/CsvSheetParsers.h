// Every balance-sheet parser of the app, in installer order. Shared handles so the list can be handed
// to the container as a value; the parsers live as long as the container.
#pragma once

#include <memory>
#include <vector>

#include "app/balance/BaseCsvSheetParser.h"

namespace Quenby::BalanceSheets {

struct CsvSheetParsers {
    std::vector<std::shared_ptr<BaseCsvSheetParser>> All;
};

}  // namespace Quenby::BalanceSheets
