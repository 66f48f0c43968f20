// Binds the skins manager (eager, so the player's skins are read at start), the role stats the
// battle's meta controller reads, the skills and abilities the skins sheet gives, and the
// developer's skins override with its panel page.
#pragma once

#include <memory>
#include <vector>

#include "platform/di/Installer.h"

namespace Quenby::BalanceSheets {
class BaseCsvSheetParser;
}

namespace brevok::Skins {

class SkinsManagerInstaller final : public platform::di::IInstaller {
public:
    void InstallBindings(platform::di::Container& container) override;
    // The shipped "skins" sheet's parser (none, with an error, when the build lists no such sheet).
    static std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> SheetParsers();
};

}  // namespace brevok::Skins
