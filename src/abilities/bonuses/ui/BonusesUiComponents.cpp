/*
 * Registers the bonus screens' components in one call, so startup code needs a single entry point.
 */
#include "abilities/bonuses/ui/BonusesUiComponents.h"

#include "abilities/bonuses/ui/TouchDetector.h"
#include "abilities/bonuses/ui/UIBonusCardTitleWidget.h"
#include "abilities/bonuses/ui/UIBonusCardTutorialButton.h"
#include "abilities/bonuses/ui/UIBonusCardView.h"
#include "abilities/bonuses/ui/UIBonusDecisionView.h"
#include "abilities/bonuses/ui/UIBonusesView.h"

namespace brevok::Bonuses::UI {

// Each component class supplies its own static Register and receives both the registry and the
// injectors. A new bonus component needs a line here, or this call will not register it.
void RegisterBonusesUiComponents(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    TouchDetector::Register(registry, injectors);
    UIBonusCardTitleWidget::Register(registry, injectors);
    UIBonusCardView::Register(registry, injectors);
    UIBonusCardTutorialButton::Register(registry, injectors);
    UIBonusesView::Register(registry, injectors);
    UIBonusDecisionView::Register(registry, injectors);
}

}  // namespace brevok::Bonuses::UI
