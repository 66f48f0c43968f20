// The campaign sheet's parser: reads the campaign pages into the level configs.
#pragma once

#include "app/balance/CsvSheetParser.h"
#include "battle/campaign/CampaignCsvSheetParsingProcessor.h"
#include "battle/campaign/CampaignSheetContainer.h"

namespace brevok::Gameplays {

class CampaignCsvSheetParser final
    : public Quenby::BalanceSheets::CsvSheetParser<CampaignSheetContainer, CampaignCsvSheetParsingProcessor> {
public:
    explicit CampaignCsvSheetParser(Quenby::BalanceSheets::CsvSheetParserConfig config)
        : CsvSheetParser("CampaignCsvSheetParser", std::move(config)) {}
};

}  // namespace brevok::Gameplays
