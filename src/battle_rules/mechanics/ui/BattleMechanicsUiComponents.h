// The mechanics level preview's components, registered for templates and made injectable: the
// preview (UIBattleMechanicsLevelPreview) needs BattleMechanics::BattleMechanicsSystem,
// BattleMechanics::BattleMechanicsConfig, Gameplays::ILevelController, Gameplays::LevelSystem and
// Gameplays::CameraController_v2; its groups and icons need nothing injected. Call once in set-up code.
#pragma once

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays::BattleMechanics::UI {

void RegisterBattleMechanicsUiComponents(platform::ComponentRegistry& registry,
                                         platform::di::ComponentInjectors& injectors);

}  // namespace brevok::Gameplays::BattleMechanics::UI
