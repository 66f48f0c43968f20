// The meta sheet's parser: reads the meta pages into the app's meta config.
#pragma once

#include "app/balance/CsvSheetParser.h"
#include "battle/meta/BaseMetaSheetParsingProcessor.h"
#include "battle/meta/MetaSheetContainer.h"

namespace brevok::Gameplays {

class MetaCsvSheetParser final
    : public Quenby::BalanceSheets::CsvSheetParser<MetaSheetContainer, MetaCsvSheetParsingProcessor> {
public:
    explicit MetaCsvSheetParser(Quenby::BalanceSheets::CsvSheetParserConfig config)
        : CsvSheetParser("MetaCsvSheetParser", std::move(config)) {}
};

}  // namespace brevok::Gameplays
