// The offers in the game. The authored offers and their configs (assets/configs/offers) are bound
// with the app, so the offers sheet fills them during start-up; the offer system itself is bound in
// the main menu scene's container, whose start (after start-up, the sheet included) runs
// OffersInitializer. The albums read as "no album" until the albums land. With the panel, the
// developer page "Offers" joins the menu scene.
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

// In the app's container: the offer configs, their repository, the albums' "no album", the menu
// windows queue's "offer_system" slot and the main menu's offer-buttons slot.
void InstallOfferConfigs(platform::di::Container& container, const std::filesystem::path& assetsRoot);
// The offers sheet's parser.
[[nodiscard]] std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> OffersSheetParsers();
// In the main menu scene's container: the offer system, its offers' installers and its popups.
void InstallOffers(platform::di::Container& container, const std::filesystem::path& assetsRoot,
                   bool devPanel);

}  // namespace project
