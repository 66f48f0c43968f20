// Binds the balance-sheet pipeline: the parser list (each parser gets the container to build its
// processors with), and the parser service as itself and its hooks, created at once. Needs the
// remote-configuration bindings with a "balance" storage.
#pragma once

#include <memory>
#include <vector>

#include "app/balance/CsvSheetParsers.h"
#include "app/balance/CsvSheetsParsingSettings.h"
#include "platform/di/Installer.h"

namespace Quenby::BalanceSheets {

class CsvSheetsParsingAssetInstaller final : public platform::di::IInstaller {
public:
    CsvSheetsParsingAssetInstaller(CsvSheetParsers parsers, CsvSheetsParsingSettings settings)
        : _parsers(std::move(parsers)), _settings(std::move(settings)) {}

    void InstallBindings(platform::di::Container& container) override;

private:
    CsvSheetParsers _parsers;
    CsvSheetsParsingSettings _settings;
};

}  // namespace Quenby::BalanceSheets
