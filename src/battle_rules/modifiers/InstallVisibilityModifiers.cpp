#include "battle_rules/modifiers/BattleModifiersGameplayModuleInstaller.h"

#include "platform/di/Container.h"

namespace brevok::Gameplays::BattleModifiers {

void InstallVisibilityModifiers(platform::di::Container& container) { (void)container; }

}  // namespace brevok::Gameplays::BattleModifiers
