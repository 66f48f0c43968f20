/*
 * Keeps a widget in step with the booster of its placement. Construct and OnEnable may come in
 * either order: each sets its flag and refreshes only if the other's is set, so a refresh has both
 * a configurator and an enabled component. Refresh then looks up the booster and shows or hides
 * the widget. Changing the placement does not refresh by itself; the new value counts from the
 * next refresh.
 */
#include "skins/boosters/UIBoosterIconPresenter.h"

#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutElement.h"
#include "skins/boosters/BoosterConfigurator.h"
#include "skins/boosters/UIBoosterIcon.h"

namespace brevok::Boosters {

void UIBoosterIconPresenter::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIBoosterIconPresenter>(registry, "UIBoosterIconPresenter")
        .Field("boosterPlacement", &UIBoosterIconPresenter::_boosterPlacement)
        .Field("boosterIcon", &UIBoosterIconPresenter::_boosterIcon)
        .Field("canvasGroup", &UIBoosterIconPresenter::_canvasGroup)
        .Field("layoutElement", &UIBoosterIconPresenter::_layoutElement);
}

void UIBoosterIconPresenter::Construct(BoosterConfigurator& boosterConfigurator) {
    _boosterConfigurator = &boosterConfigurator;
    _isInjected = true;
    // When the component was enabled before injection, OnEnable skipped its refresh, and this
    // makes up for it.
    if (_isEnabled) {
        Refresh();
    }
}

void UIBoosterIconPresenter::OnEnable() {
    _isEnabled = true;
    if (_isInjected) {
        Refresh();
    }
}

void UIBoosterIconPresenter::OnDisable() {
    _isEnabled = false;
}

void UIBoosterIconPresenter::Refresh() {
    const BoosterConfig* config = nullptr;
    if (!TryGetBoosterConfig(config)) {
        SetActiveState(false);
        return;
    }
    if (UIBoosterIcon* icon = _boosterIcon.Get()) {
        icon->Show(*config);
    }
    SetActiveState(true);
}

// Uses the configurator unchecked, so it may run only after Construct.
bool UIBoosterIconPresenter::TryGetBoosterConfig(const BoosterConfig*& config) const {
    switch (_boosterPlacement) {
        case EBoosterPlacement::PVP_LEVEL_WIN:
        case EBoosterPlacement::PVP_LEAGUE_COLLECT:
            return _boosterConfigurator->TryGetBoosterConfigByPlacement(_boosterPlacement, config);
        // The default placement NONE lands here too, so a widget left without a placement logs a
        // warning at each refresh and stays hidden.
        default:
            platform::Log::Warning("UIBoosterIconPresenter", "TryGetBoosterConfig",
                                   "Unsupported booster placement '" +
                                       BoosterPlacementExtensions::MemberName(_boosterPlacement) + "'");
            config = nullptr;
            return false;
    }
}

// Hides through alpha and layout and leaves the component enabled. Either node may be absent, and
// then that half of the change is skipped.
void UIBoosterIconPresenter::SetActiveState(bool isActive) {
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(isActive ? 1.0f : 0.0f);
    }
    if (platform::LayoutElement* element = _layoutElement.Get()) {
        element->SetIgnoreLayout(!isActive);
    }
}

}  // namespace brevok::Boosters
