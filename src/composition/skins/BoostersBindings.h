// The boosters in the game: definitions, placements, styles and settings from the assets (the
// boosters sheet fills the first two), the opening services seeded from the run's seed, the
// booster reward icons, and the inventory's badges hearing every booster opened. The opening
// screen is bound beside them; until it is, an opening logs that it cannot be shown and takes
// nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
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

// After the skins' and the inventory's bindings. runSeed is the run's `--seed`, when given.
void InstallBoosters(platform::di::Container& container, const std::filesystem::path& assetsRoot,
                     std::optional<std::uint64_t> runSeed);
[[nodiscard]] std::vector<std::shared_ptr<Quenby::BalanceSheets::BaseCsvSheetParser>> BoostersSheetParsers();
void RegisterBoostersComponents(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

}  // namespace project
