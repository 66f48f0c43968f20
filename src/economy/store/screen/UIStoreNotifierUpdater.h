// The store's notifier where it shows (the Store tab of the bottom menu): the "new" objects while
// anything in the store has a badge, and the count container with the count from 2 up, so a
// single free item shows the dot alone. It follows the badges' changes once it is both injected
// and enabled, in either order. Fields: "newNotifiers" (objects), "countContainer" (an object),
// "countText" (a Text). Main thread only.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Text;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Store {

class StoreBadgesService;

class UIStoreNotifierUpdater final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(StoreBadgesService& badges);

    // Shows the badges' current state.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void TryStart();
    void Stop();

    std::vector<platform::Ref<platform::GameObject>> _newNotifiers;
    platform::Ref<platform::GameObject> _countContainer;
    platform::Ref<platform::Text> _countText;
    StoreBadgesService* _badges = nullptr;
    bool _isInjected = false;
    bool _isEnabled = false;
    platform::SubscriptionId _changed = 0;
};

}  // namespace brevok::Store
