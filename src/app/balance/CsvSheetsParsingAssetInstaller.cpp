#include "app/balance/CsvSheetsParsingAssetInstaller.h"

#include "app/balance/CsvSheetsParserService.h"
#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "platform/di/Container.h"

namespace Quenby::BalanceSheets {

void CsvSheetsParsingAssetInstaller::InstallBindings(platform::di::Container& container) {
    container.Bind<CsvSheetParsers>()
        .FromFactory([parsers = _parsers](platform::di::Container&) {
            return std::make_unique<CsvSheetParsers>(parsers);
        })
        .AsSingle();
    container.BindInterfacesAndSelfTo<CsvSheetsParserService>().WithArguments(_settings).AsSingle().NonLazy();
    for (const std::shared_ptr<BaseCsvSheetParser>& parser : _parsers.All) {
        parser->Construct(container);
    }
}

}  // namespace Quenby::BalanceSheets
