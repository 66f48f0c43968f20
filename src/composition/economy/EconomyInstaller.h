// The economy, the bonuses and the skin collection in the game: loads their content from
// assets/configs, binds them and the stand-ins of the seams not built yet. Runs after the
// battle's installer (the rewards read the campaign level).
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "app/balance/BaseCsvSheetParser.h"
#include "platform/di/Installer.h"

namespace project {

class EconomyInstaller final : public platform::di::IInstaller {
public:
    explicit EconomyInstaller(std::filesystem::path assetsRoot) : _assetsRoot(std::move(assetsRoot)) {}
    void InstallBindings(platform::di::Container& container) override;

    // The balance-sheet parsers of these features (bonuses, inventory, store), as the build ships them.
    [[nodiscard]] static std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
    SheetParsers();

private:
    std::filesystem::path _assetsRoot;
};

}  // namespace project
