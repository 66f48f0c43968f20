/*
 * Gathers the registration of many UI components into one call, so start-up code needs a single
 * entry point. Each class describes its own name and fields in its static Register, and the
 * function here only passes on the two registries. Classes that receive services through Construct
 * need the injectors as well as the component registry, while the others take the registry alone.
 * The registries are borrowed for the call and nothing is kept here.
 */
#include "menu/ui_kit/UIKitComponents.h"

#include "menu/region_progress/UIFirstImpressionMenuContainer.h"
#include "menu/region_progress/UIFirstImpressionMenuElement.h"
#include "menu/region_progress/UIFirstImpressionsMenuWindowQueue.h"
#include "menu/region_progress/UIStageDifficultyLabelController.h"
#include "menu/reinforcements/Skydiver.h"
#include "menu/reinforcements/UIReinforcementActivationPopup.h"
#include "menu/reinforcements/UIReinforcementPopup.h"
#include "menu/reinforcements/UIReinforcementRewardButton.h"
#include "menu/ui_kit/OrchestratorAnimationEntity.h"
#include "menu/ui_kit/SimpleNotifierPendulum.h"
#include "menu/ui_kit/SimpleRotator.h"
#include "menu/ui_kit/TextDigitUIElementAnimation.h"
#include "menu/ui_kit/UIAirplane.h"
#include "menu/ui_kit/UICommonAnimationsOrchestratorWidget.h"
#include "menu/ui_kit/UIContainerAnimation.h"
#include "menu/ui_kit/UICountryPreviewer.h"
#include "menu/ui_kit/UICustomFillBar.h"
#include "menu/ui_kit/UILocalizationLevelNumberSetter.h"
#include "menu/ui_kit/UIObjectiveTypeVisibilityController.h"
#include "menu/ui_kit/UIPlayerUnitsFiller.h"
#include "menu/ui_kit/UIPlayersLeftBalance.h"
#include "menu/ui_kit/UIProgressBar.h"
#include "menu/ui_kit/UIScrollTextAnimWidget.h"
#include "menu/ui_kit/UIShowHideElementsByLevel.h"
#include "platform/di/ComponentInjectors.h"

namespace brevok::UIKit {

// A new component needs both its header above and a line here; otherwise this call leaves its name
// and fields out of the registry. Both arguments must be live objects, since they are taken by
// reference.
void RegisterUIKitComponents(platform::ComponentRegistry& registry,
                             platform::di::ComponentInjectors& injectors) {
    UIContainerAnimation::Register(registry);
    OrchestratorAnimationEntity::Register(registry);
    UICommonAnimationsOrchestratorWidget::Register(registry);
    UIScrollTextAnimWidget::Register(registry);
    TextDigitUIElementAnimation::Register(registry);
    SimpleNotifierPendulum::Register(registry);
    SimpleRotator::Register(registry);
    UICustomFillBar::Register(registry);
    UIAirplane::Register(registry);
    // The injectors are needed here because this class gets its tween manager through Construct;
    // registered without them, it would have no manager and would set colours without easing.
    UICountryPreviewer::Register(registry, injectors);
    UIPlayerUnitsFiller::Register(registry);
    UIProgressBar::Register(registry, injectors);
    UIPlayersLeftBalance::Register(registry, injectors);
    UIObjectiveTypeVisibilityController::Register(registry, injectors);
    UIShowHideElementsByLevel::Register(registry, injectors);
    UILocalizationLevelNumberSetter::Register(registry, injectors);
    UIFirstImpressionMenuElement::Register(registry, injectors);
    UIFirstImpressionMenuContainer::Register(registry);
    UIFirstImpressionsMenuWindowQueue::Register(registry);
    // No header above bears this class's name, so its declaration arrives through one of the
    // others; keep that in mind when trimming the includes.
    UIDifficultyLabelWidget::Register(registry);
    UIStageDifficultyLabelController::Register(registry, injectors);
    Skydiver::Register(registry);
    // The last three live in the sibling namespace brevok::Menu, hence the qualifier; an
    // unqualified name would not be looked up there.
    Menu::UIReinforcementRewardButton::Register(registry, injectors);
    Menu::UIReinforcementPopup::Register(registry);
    Menu::UIReinforcementActivationPopup::Register(registry);
}

}  // namespace brevok::UIKit
