/*
 * Switches groups of menu objects on or off by the current level. UILevelSwitcherBase holds the
 * level subscription while the component is enabled and calls the subclass's Check at once and on
 * every change. The subclasses turn the level into flags and pass them with their template paths
 * to SetActive. Their Construct must store its config before calling Listen, since Listen may run
 * Check immediately.
 */
#include "menu/shell/UIMainMenuVisibilitySwitchers.h"

#include "app/remote_configs/RemoteConfigsExtensions.h"
#include "battle/progress/ILevelProvider.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "platform/scene/GameObject.h"

namespace brevok::Menu {

bool MenuOnboardingConfig::IsFirstColorDecisionEnabled() const {
    // Without a skins config the answer is false, which leads to the full menu.
    return _skins != nullptr && Quenby::RemoteConfigs::RemoteConfigsExtensions::GetBool(
                                    *_skins, "skins_first_color_decision_enabled", false);
}

void UILevelSwitcherBase::Listen(brevok::Gameplays::ILevelProvider& levels) {
    _levels = &levels;
    // Construct and OnEnable may come in either order: whichever is second finds both the provider
    // and the enabled state and makes the subscription.
    if (_enabled) {
        Subscribe();
    }
}

void UILevelSwitcherBase::OnEnable() {
    _enabled = true;
    Subscribe();
}

void UILevelSwitcherBase::Subscribe() {
    // A nonzero _changed means already subscribed, so a repeated call adds no second callback.
    if (_levels == nullptr || _changed != 0) {
        return;
    }
    _changed = _levels->LevelNumChanged.Subscribe([this](int level) { Check(level); });
    // Level changes made while the component was disabled were not heard, so the present level is
    // checked on every new subscription.
    Check(_levels->AbsoluteLevelNum());
}

void UILevelSwitcherBase::OnDisable() {
    _enabled = false;
    if (_levels != nullptr) {
        _levels->LevelNumChanged.Unsubscribe(_changed);
    }
    // Back to 0 so that the next OnEnable can subscribe again.
    _changed = 0;
}

void UILevelSwitcherBase::SetActive(const std::vector<std::string>& paths, bool active) {
    for (const std::string& path : paths) {
        // A container field left unset in the template arrives here as an empty path and is
        // skipped.
        if (path.empty()) {
            continue;
        }
        if (platform::GameObject* node = GetGameObject().Find(path)) {
            node->SetActive(active);
        }
    }
}

void UIMainMenuElementsVisibilitySwitcher::Register(platform::ComponentRegistry& registry,
                                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIMainMenuElementsVisibilitySwitcher>(registry, "UIMainMenuElementsVisibilitySwitcher")
        .Field("pvpElements", &UIMainMenuElementsVisibilitySwitcher::_pvpElements)
        .Field("comingSoonElements", &UIMainMenuElementsVisibilitySwitcher::_comingSoonElements);
}

void UIMainMenuElementsVisibilitySwitcher::Construct(brevok::Gameplays::ILevelProvider& levels,
                                                     UIRemoteConfigs& remoteConfigs) {
    _remoteConfigs = &remoteConfigs;
    Listen(levels);
}

void UIMainMenuElementsVisibilitySwitcher::Check(int level) {
    if (_remoteConfigs == nullptr) {
        return;
    }
    // The threshold level itself counts as reached: with a threshold of 5, level 4 hides the
    // elements and level 5 shows them.
    SetActive(_pvpElements, level >= _remoteConfigs->ui_show_menu_pvp_elements_from_level());
    SetActive(_comingSoonElements, level >= _remoteConfigs->ui_show_menu_coming_soon_elements_from_level());
}

void UIMainMenuContainersVisibilitySwitcher::Register(platform::ComponentRegistry& registry,
                                                      platform::di::ComponentInjectors& injectors) {
    injectors
        .Register<UIMainMenuContainersVisibilitySwitcher>(registry, "UIMainMenuContainersVisibilitySwitcher")
        .Field("onboardingMenuContainer", &UIMainMenuContainersVisibilitySwitcher::_onboardingMenuContainer)
        .Field("fullMenuContainer", &UIMainMenuContainersVisibilitySwitcher::_fullMenuContainer);
}

void UIMainMenuContainersVisibilitySwitcher::Construct(brevok::Gameplays::ILevelProvider& levels,
                                                       MenuOnboardingConfig& onboarding) {
    _onboarding = &onboarding;
    Listen(levels);
}

void UIMainMenuContainersVisibilitySwitcher::Check(int level) {
    if (_onboarding == nullptr) {
        return;
    }
    // Both conditions are needed. With the option on, level 1 gives the onboarding container and
    // level 2 the full one; with it off, level 1 gives the full one too.
    const bool onboarding = _onboarding->IsFirstColorDecisionEnabled() && level == 1;
    SetActive({_onboardingMenuContainer}, onboarding);
    // Always the opposite of the flag above, so the two containers are not both switched on.
    SetActive({_fullMenuContainer}, !onboarding);
}

}  // namespace brevok::Menu
