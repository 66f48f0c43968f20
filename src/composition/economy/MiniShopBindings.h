// The mini popups in the game: the mini shop when the inventory config's "is_minishop_enabled" is
// true (the game ships it), the mini stores otherwise, with the skins' fragments behind the shard
// popup and the inventory's popups answered by whichever is installed.
#pragma once

#include <filesystem>

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
class Container;
}  // namespace di
}  // namespace platform

namespace project {

// Reads configs/inventory.json and configs/minishop_sources.json under assetsRoot; before the
// inventory's bindings, which keep their stand-in popups only when nothing is bound.
void InstallMiniShop(platform::di::Container& container, const std::filesystem::path& assetsRoot);
void RegisterMiniShopComponents(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors);

}  // namespace project
