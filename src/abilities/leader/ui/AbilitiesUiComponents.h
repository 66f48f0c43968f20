// The leader ability HUD's components, registered for the battle screen's templates and made
// injectable: the player's panel (UIGameplayAbilitiesView) needs LeaderAbilityService,
// Gameplays::ILevelDuration, AbilityCooldownTimer, AbilityDurationTimer, Skills::ISkillsSkinsSource,
// VibrationsController and AbilitiesAnalytics; the bots' panel (UIEnemyAbilitiesView) the two
// timers, Skills::ISkillsSkinsSource, LeaderAbilityService, Gameplays::ForcesBalance and
// Gameplays::ISkinsManager. The widgets need nothing injected. Call once in set-up code.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Abilities::UI {

void RegisterAbilitiesUiComponents(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Abilities::UI
