/*
 * Switches a tooltip between its starting term and a replacement as the detector's answer changes.
 * Construct finds the tooltip, remembers its term, subscribes and applies the present state; Apply
 * does the same for later changes.
 */
#include "core_upgrades/perks/cells/UIPerksLocalizedStringChanger.h"

#include "core_upgrades/perks/model/PerkActiveStateDetector.h"
#include "menu/ui_kit/UITooltipParams.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace brevok::CoreUpgrades::Perks {

void UIPerksLocalizedStringChanger::Register(platform::ComponentRegistry& registry,
                                             platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIPerksLocalizedStringChanger>(registry, "UIPerksLocalizedStringChanger")
        .Field("localizedString", &UIPerksLocalizedStringChanger::_localizedString)
        .Field("tooltipParams", &UIPerksLocalizedStringChanger::_tooltipParams);
}

void UIPerksLocalizedStringChanger::Construct(PerkActiveStateDetector& detector) {
    _perkNewcomersDetector = &detector;
    // The own node may have no tooltip either; the reference then stays empty and Apply does
    // nothing.
    if (_tooltipParams.Get() == nullptr) {
        _tooltipParams = platform::Ref<Dravik::Tooltips::UITooltipParams>(
            GetGameObject().GetComponent<Dravik::Tooltips::UITooltipParams>());
    }
    if (Dravik::Tooltips::UITooltipParams* params = _tooltipParams.Get()) {
        // Must be read before the first Apply, which may overwrite the tooltip's term; read later,
        // the replacement could be taken for the starting term.
        _startLocalizedString = params->TooltipLocalizedString();
    }
    _changed = detector.ShouldShowPerksChanged.Subscribe([this](bool show) { Apply(show); });
    // The event reports changes only, so the state at injection is applied by hand.
    Apply(detector.ShouldShowPerks());
}

void UIPerksLocalizedStringChanger::OnDestroy() {
    // Without injection there is no detector and no subscription to remove.
    if (_perkNewcomersDetector != nullptr) {
        _perkNewcomersDetector->ShouldShowPerksChanged.Unsubscribe(_changed);
    }
}

void UIPerksLocalizedStringChanger::Apply(bool shouldShowPerks) {
    if (Dravik::Tooltips::UITooltipParams* params = _tooltipParams.Get()) {
        params->ChangeLocalizedString(shouldShowPerks ? _startLocalizedString : _localizedString);
    }
}

}  // namespace brevok::CoreUpgrades::Perks
