// The sticker albums in the game: the albums' model (configs/albums.json, configs/album_configs.json
// filled by the "albums" sheet; the current album, generation, stars and analytics), the packs and
// turns (the pack queue, which is the rewards' sticker-pack queue, the start and daily packs, the
// window turn "albums" with its popups done at once until the album screens bind theirs, the
// completion rewards), packs by campaign wins (their main-menu bar and window turn
// "stickers_packs_by_level"), the offers' album interface, and the developer page and dev buttons.
#pragma once

#include <filesystem>
#include <memory>
#include <vector>

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
class Container;
}  // namespace di
}  // namespace platform
namespace Quenby::BalanceSheets {
class BaseCsvSheetParser;
}

namespace project {

// devPanel: the "Albums" page; devButtons: the main menu's dev/albums buttons work (runs no hand plays).
void InstallAlbums(platform::di::Container& container, const std::filesystem::path& assetsRoot, bool devPanel,
                   bool devButtons);

// The "albums" balance sheet's parser.
[[nodiscard]] std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> AlbumsSheetParsers();

void RegisterAlbumsComponents(platform::ComponentRegistry& registry,
                              platform::di::ComponentInjectors& injectors);

}  // namespace project
