// Parts of the main menu switched on and off by campaign progress, re-checked on every enable and
// every level change (a change while disabled is picked up by the next enable):
// UIMainMenuElementsVisibilitySwitcher shows the PvP elements and the coming-soon elements from
// their "ui" levels; UIMainMenuContainersVisibilitySwitcher shows the reduced onboarding layout
// instead of the full one during level 1 while the skins' first colour decision is on. Template
// fields are node paths: pvpElements, comingSoonElements; onboardingMenuContainer, fullMenuContainer.
#pragma once

#include <string>
#include <vector>

#include "platform/di/ComponentInjectors.h"
#include "platform/di/Inject.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::Gameplays {
class ILevelProvider;
}
namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManager;
}

namespace brevok::Menu {

class UIRemoteConfigs;

// The skins storage's "skins_first_color_decision_enabled" (false without the storage or the key).
class MenuOnboardingConfig final {
public:
    using Inject =
        platform::di::Inject<platform::di::Id<"skins", Quenby::RemoteConfigs::RemoteConfigStorageManager*>>;
    explicit MenuOnboardingConfig(Quenby::RemoteConfigs::RemoteConfigStorageManager* skins) : _skins(skins) {}
    [[nodiscard]] bool IsFirstColorDecisionEnabled() const;

private:
    Quenby::RemoteConfigs::RemoteConfigStorageManager* _skins;
};

// The shared part: listens to level changes while enabled and injected.
class UILevelSwitcherBase : public platform::Component {
public:
    void Listen(brevok::Gameplays::ILevelProvider& levels);

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void Check(int level) = 0;
    void SetActive(const std::vector<std::string>& paths, bool active);

private:
    void Subscribe();

    brevok::Gameplays::ILevelProvider* _levels = nullptr;
    platform::SubscriptionId _changed = 0;
    bool _enabled = false;
};

class UIMainMenuElementsVisibilitySwitcher final : public UILevelSwitcherBase {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(brevok::Gameplays::ILevelProvider& levels, UIRemoteConfigs& remoteConfigs);

protected:
    void Check(int level) override;

private:
    std::vector<std::string> _pvpElements;
    std::vector<std::string> _comingSoonElements;
    UIRemoteConfigs* _remoteConfigs = nullptr;
};

class UIMainMenuContainersVisibilitySwitcher final : public UILevelSwitcherBase {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(brevok::Gameplays::ILevelProvider& levels, MenuOnboardingConfig& onboarding);

protected:
    void Check(int level) override;

private:
    std::string _onboardingMenuContainer;
    std::string _fullMenuContainer;
    MenuOnboardingConfig* _onboarding = nullptr;
};

}  // namespace brevok::Menu
