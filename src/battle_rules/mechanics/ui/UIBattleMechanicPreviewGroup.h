// A stage's group of preview icons, placed over the stage's buildings. Template field: container
// (where the icons go, in order; else the object itself). Main thread only.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class GameObject;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays::BattleMechanics::UI {

class UIBattleMechanicPreviewGroup final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    [[nodiscard]] platform::GameObject& Container();

private:
    platform::Ref<platform::GameObject> _container;
};

}  // namespace brevok::Gameplays::BattleMechanics::UI
