/*
 * Keeps the tutorial parameter in step with the card's upgrade type, moving a highlight along when
 * the type changes.
 */
#include "core_upgrades/core/cards/UICoreUpgradeTutorialButton.h"

#include "core_upgrades/core/config/CoreUpgradesConfig.h"

namespace brevok::CoreUpgrades {

void UICoreUpgradeTutorialButton::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    auto type = injectors.Register<UICoreUpgradeTutorialButton>(registry, "UICoreUpgradeTutorialButton");
    RegisterAppFields(type);
}

void UICoreUpgradeTutorialButton::SetUpgradeType(app::EUpgradeType upgradeType) {
    const std::string name = CoreUpgradesConfig::UpgradeTypeName(upgradeType);
    // An unchanged name stops here, so repeated refreshes do not restart a highlight.
    if (Parameter() == ParameterView(name)) {
        return;
    }
    // The fade must come before SetParameter, as it names the element by its old parameter.
    if (IsHighlighted()) {
        FadeElement(Id(), Parameter());
    }
    SetParameter(ParameterView(name));
    if (IsActivated()) {
        HighlightElementIfNeeded();
    }
}

}  // namespace brevok::CoreUpgrades
