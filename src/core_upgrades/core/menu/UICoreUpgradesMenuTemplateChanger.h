// Switches the menu between its variant without core upgrades and its variant with them: while the
// feature is on the core-upgrades objects are active and the old ones inactive, and the other way
// round while it is off. It reads the switch each time it is enabled once injected (a change while
// it stays enabled shows at the next enabling).
//
// Template fields "oldObjects" and "coreUpgradesObjects": paths from the root of the tree this
// object sits in (the menu's canvas), since the objects live in other screens' templates; a path
// that names no object is skipped.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::CoreUpgrades {

class CoreUpgradesConfigWrapper;

class UICoreUpgradesMenuTemplateChanger final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(CoreUpgradesConfigWrapper& coreUpgradesConfigWrapper);

    // Old objects active = feature off; core-upgrades objects active = feature on, in list order.
    void UpdateTemplatesStates();

    std::vector<std::string> _oldObjects;
    std::vector<std::string> _coreUpgradesObjects;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetActive(const std::vector<std::string>& paths, bool active);

    CoreUpgradesConfigWrapper* _coreUpgradesConfigWrapper = nullptr;
    bool _isInjected = false;
    bool _isEnabled = false;
};

}  // namespace brevok::CoreUpgrades
