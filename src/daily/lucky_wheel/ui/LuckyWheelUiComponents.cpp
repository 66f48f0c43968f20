/*
 * Hands the same registry and injector table to the static Register of each of the wheel's twelve
 * component classes, so one call at setup covers the popup, its widgets and the menu's open
 * button.
 */
#include "daily/lucky_wheel/ui/LuckyWheelUiComponents.h"

#include "daily/lucky_wheel/menu/UILuckyWheelOpenButton.h"
#include "daily/lucky_wheel/ui/UILuckyWheelButtonsController.h"
#include "daily/lucky_wheel/ui/UILuckyWheelItemsWidget.h"
#include "daily/lucky_wheel/ui/UILuckyWheelPopup.h"
#include "daily/lucky_wheel/ui/UILuckyWheelSpinAnimationWidget.h"
#include "daily/lucky_wheel/ui/UILuckyWheelWidgets.h"

namespace brevok::App::LuckyWheel::UI {

// Classes are listed by hand and nothing here discovers them, so a new wheel component needs its
// own line. UIBaseLuckyWheelWidget has none, being just the base with empty notifications.
void RegisterLuckyWheelUiComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    UILuckyWheelPopup::Register(registry, injectors);
    UILuckyWheelButtonsController::Register(registry, injectors);
    UILuckyWheelSpinAnimationWidget::Register(registry, injectors);
    UILuckyWheelSwitchButtonsWidget::Register(registry, injectors);
    UILuckyWheelItemsWidget::Register(registry, injectors);
    UILuckyWheelItemWidget::Register(registry, injectors);
    UILuckyWheelRewardItemWidget::Register(registry, injectors);
    UILuckyWheelLightsWidget::Register(registry, injectors);
    UILuckyWheelPityWidget::Register(registry, injectors);
    UILuckyWheelHoopWidget::Register(registry, injectors);
    UILuckyWheelFxWidget::Register(registry, injectors);
    UILuckyWheelOpenButton::Register(registry, injectors);
}

}  // namespace brevok::App::LuckyWheel::UI
