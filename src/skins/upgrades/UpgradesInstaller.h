// Binds the upgrade curves (built-in values, replaced by the sheets at start-up), the player's
// levels, the campaign's side providers and mode provider, the controller under its own type and
// the battle's upgrade interfaces, and the upgrade cards' data (eager; it needs the meta controller
// and the currencies bound).
#pragma once

#include <memory>
#include <vector>

#include "platform/di/Installer.h"

namespace Quenby::BalanceSheets {
class BaseCsvSheetParser;
}

namespace brevok::Skins::Upgrades {

class UpgradesInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
    // The shipped "upgrades" sheet's parser (none, with an error, when the build lists no such sheet).
    static std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> SheetParsers();
};

}  // namespace brevok::Skins::Upgrades
