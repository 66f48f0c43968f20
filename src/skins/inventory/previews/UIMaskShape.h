// The highlight of a previewed element. Our UI has no soft masks: an enabled shape turns on its
// "highlight" node (a copy of the element drawn above the screen's dimming), a disabled one turns
// it off. Without a highlight node only the flag changes. Fields: "highlight", "enabled".
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
}

namespace brevok::Inventory {

class UIMaskShape final : public platform::Component {
public:
    [[nodiscard]] bool IsShapeEnabled() const { return _enabled; }
    void SetShapeEnabled(bool enabled);

    platform::Ref<platform::GameObject> _highlight;
    bool _enabled = false;

protected:
    void Awake() override { SetShapeEnabled(_enabled); }
};

}  // namespace brevok::Inventory
