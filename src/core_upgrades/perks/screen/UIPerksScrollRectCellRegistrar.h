// Keeps its cell in the cell registry while it is enabled: registered when the registry is
// injected and on enable, unregistered on disable, each only when not yet (or still) registered
// and only once a registry is known. Template field: "scrollRectCell".
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::CoreUpgrades::Perks {

class PerksScrollRectCellRegistry;
class UIPerksScrollRectCell;

class UIPerksScrollRectCellRegistrar final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(PerksScrollRectCellRegistry& registry);

    void TryRegister();
    void TryUnregister();
    [[nodiscard]] bool IsRegistered() const { return _isRegistered; }

    platform::Ref<UIPerksScrollRectCell> _scrollRectCell;

protected:
    void OnEnable() override { TryRegister(); }
    void OnDisable() override { TryUnregister(); }

private:
    PerksScrollRectCellRegistry* _registry = nullptr;
    bool _isRegistered = false;
};

}  // namespace brevok::CoreUpgrades::Perks
