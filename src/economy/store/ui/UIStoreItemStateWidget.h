// A store item's locked look: while locked its button takes no presses, its unlocked elements are
// see-through and its locked elements shown; unlocked, the other way round. Fields: "button",
// "unlockedStateElements", "lockedStateElements" (canvas groups).
#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class CanvasGroup;
class ComponentRegistry;
}  // namespace platform

namespace brevok::Store {

class UIStoreItemStateWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    void UpdateLockedState(bool locked);

private:
    platform::Ref<platform::Button> _button;
    std::vector<platform::Ref<platform::CanvasGroup>> _unlockedStateElements;
    std::vector<platform::Ref<platform::CanvasGroup>> _lockedStateElements;
};

}  // namespace brevok::Store
