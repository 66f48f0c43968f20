// A store item's badge: shows the "best" or the "popular" badge object, or neither. Fields:
// "bestBadge", "popularBadge" (objects, optional).
#pragma once

#include "economy/store/EStoreItemBadgeType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
}

namespace brevok::Store {

class UIStoreItemBadgeWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry);

    // The best badge is active only for BEST, the popular badge only for POPULAR.
    void UpdateContent(EStoreItemBadgeType badgeType);

private:
    platform::Ref<platform::GameObject> _bestBadge;
    platform::Ref<platform::GameObject> _popularBadge;
};

}  // namespace brevok::Store
