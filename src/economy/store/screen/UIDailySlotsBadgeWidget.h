// The badge of a daily-slot reward widget: a container shown while the badge applies and a locked
// overlay shown while the slot is locked, each by its canvas group's alpha. Fields: "container",
// "lockedOverlay" (CanvasGroups, either may be missing). Main thread only.
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
}

namespace brevok::Store {

class UIDailySlotsBadgeWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // The container's alpha: 1 when active, 0 when not.
    void UpdateState(bool active);
    // The locked overlay's alpha: 1 when locked, 0 when not.
    void SetLockedState(bool locked);

private:
    platform::Ref<platform::CanvasGroup> _container;
    platform::Ref<platform::CanvasGroup> _lockedOverlay;
};

}  // namespace brevok::Store
