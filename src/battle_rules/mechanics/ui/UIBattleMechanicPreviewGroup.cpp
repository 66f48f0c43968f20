/*
 * Binds the group's template field and picks the object that icons are spawned under. The level
 * preview asks for it again at each icon.
 */
#include "battle_rules/mechanics/ui/UIBattleMechanicPreviewGroup.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace brevok::Gameplays::BattleMechanics::UI {

void UIBattleMechanicPreviewGroup::Register(platform::ComponentRegistry& registry,
                                            platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBattleMechanicPreviewGroup>(registry, "UIBattleMechanicPreviewGroup")
        .Field("container", &UIBattleMechanicPreviewGroup::_container);
}

// The reference is resolved on every call, so a container that is unset or no longer resolves
// gives way to the group's own object.
platform::GameObject& UIBattleMechanicPreviewGroup::Container() {
    platform::GameObject* container = _container.Get();
    return container != nullptr ? *container : GetGameObject();
}

}  // namespace brevok::Gameplays::BattleMechanics::UI
