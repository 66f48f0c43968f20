// The core-upgrade cards in the game: the card-data factory over the core-upgrades model, and the
// card components for the screen's templates (ui/core_upgrades/card_start, card_spawn, card_limit).
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
class Container;
}  // namespace di
}  // namespace platform

namespace project {

// In the container of the core-upgrades model (its stage evaluator, config wrapper and ads-mode
// controller are resolved when the factory is first used).
void InstallCoreUpgradeCards(platform::di::Container& container);
void RegisterCoreUpgradeCardsComponents(platform::ComponentRegistry& registry,
                                        platform::di::ComponentInjectors& injectors);

}  // namespace project
