// Binds the skins manager (eager, so the player's skins are read at start) with the skins config and
// the level skins of the game modes (the campaign's; the PvP and daily-operations modes add theirs),
// the role stats the battle's meta controller reads, the skills and abilities the skins sheet gives,
// the "new" badge rule, the skins remote config and the developer's skins override with its panel
// page. Needs the seams IPaletteConfig and IBotsSkinsDataProvider bound.
#pragma once

#include <memory>
#include <vector>

#include "platform/di/Installer.h"
#include "skins/level_skins/SkinsConfig.h"

namespace Quenby::BalanceSheets {
class BaseCsvSheetParser;
}

namespace brevok::Skins {

class SkinsManagerInstaller final : public platform::di::IInstaller {
public:
    explicit SkinsManagerInstaller(SkinsConfigData config = {}) : _config(std::move(config)) {}
    void InstallBindings(platform::di::Container& container) override;
    // The shipped "skins" sheet's parser (none, with an error, when the build lists no such sheet).
    static std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> SheetParsers();

private:
    SkinsConfigData _config;
};

}  // namespace brevok::Skins
