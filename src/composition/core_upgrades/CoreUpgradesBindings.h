// Core upgrades in the game: the config asset (whose balance the core-upgrades sheet fills), the
// model and its services, with the config wrapper answering the bottom menu's tab and the player's
// Limit level in place of the "off" stand-in.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace platform::di {
class Container;
}

namespace Quenby::BalanceSheets {
class BaseCsvSheetParser;
}

namespace project {

// In the app-wide container, after the economy, the skins' upgrades and the ads.
void InstallCoreUpgrades(platform::di::Container& container, const std::filesystem::path& assetsRoot);
[[nodiscard]] std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>>
CoreUpgradesSheetParsers();

}  // namespace project
