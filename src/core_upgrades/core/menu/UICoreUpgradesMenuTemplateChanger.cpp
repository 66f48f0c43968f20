/*
 * Turns two lists of scene objects on and off in opposition, according to the feature switch.
 * Injection and enabling may come in either order: each sets its own flag, and whichever comes
 * second triggers the update. Paths are resolved anew at each update, so no object pointers are
 * held between updates.
 */
#include "core_upgrades/core/menu/UICoreUpgradesMenuTemplateChanger.h"

#include "core_upgrades/core/config/CoreUpgradesConfigWrapper.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace brevok::CoreUpgrades {

void UICoreUpgradesMenuTemplateChanger::Register(platform::ComponentRegistry& registry,
                                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UICoreUpgradesMenuTemplateChanger>(registry, "UICoreUpgradesMenuTemplateChanger")
        .Field("oldObjects", &UICoreUpgradesMenuTemplateChanger::_oldObjects)
        .Field("coreUpgradesObjects", &UICoreUpgradesMenuTemplateChanger::_coreUpgradesObjects);
}

void UICoreUpgradesMenuTemplateChanger::Construct(CoreUpgradesConfigWrapper& coreUpgradesConfigWrapper) {
    _coreUpgradesConfigWrapper = &coreUpgradesConfigWrapper;
    _isInjected = true;
    if (_isEnabled) {
        UpdateTemplatesStates();
    }
}

void UICoreUpgradesMenuTemplateChanger::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        UpdateTemplatesStates();
    }
}

// The objects keep their state here; a Construct that arrives while disabled waits for the next
// OnEnable.
void UICoreUpgradesMenuTemplateChanger::OnDisable() {
    _isEnabled = false;
}

void UICoreUpgradesMenuTemplateChanger::UpdateTemplatesStates() {
    if (_coreUpgradesConfigWrapper == nullptr) {
        return;
    }
    const bool show = _coreUpgradesConfigWrapper->InternalIsEnabled();
    SetActive(_oldObjects, !show);
    // Runs second, so a path named in both lists ends up in the state set here.
    SetActive(_coreUpgradesObjects, show);
}

void UICoreUpgradesMenuTemplateChanger::SetActive(const std::vector<std::string>& paths, bool active) {
    // Paths start at the root of the tree, so the walk climbs until there is no parent; an object
    // without a parent is its own root.
    platform::GameObject* root = &GetGameObject();
    while (root->Parent() != nullptr) {
        root = root->Parent();
    }
    for (const std::string& path : paths) {
        if (platform::GameObject* target = root->Find(path)) {
            target->SetActive(active);
        }
    }
}

}  // namespace brevok::CoreUpgrades
