/*
 * Binds the names used in card templates to component types and their members. Components that
 * need services through Construct go through the injectors, which also receive the registry; the
 * others go to the registry directly. The widgets come first, then the tutorial button, then the
 * presenters, the animator and the popup invokers. The quoted names are the contract with the
 * templates: a C++ member can be renamed freely, but changing its string cuts it off from template
 * data that still uses the old one.
 */
#include "core_upgrades/core/cards/CoreUpgradeCardComponents.h"

#include "core_upgrades/core/cards/UICoreUpgradeCardAnimator.h"
#include "core_upgrades/core/cards/UICoreUpgradeCardInfoPopupInvoker.h"
#include "core_upgrades/core/cards/UICoreUpgradeCardMiniShopInvoker.h"
#include "core_upgrades/core/cards/UICoreUpgradeCardPresenter.h"
#include "core_upgrades/core/cards/UICoreUpgradeCardStatePresenter.h"
#include "core_upgrades/core/cards/UICoreUpgradeTutorialButton.h"
#include "core_upgrades/core/cards/widgets/UICoreUpgradeCardButtonWidget.h"
#include "core_upgrades/core/cards/widgets/UICoreUpgradeCardByAdWidget.h"
#include "core_upgrades/core/cards/widgets/UICoreUpgradeCardEffectValueWidget.h"
#include "core_upgrades/core/cards/widgets/UICoreUpgradeCardLevelWidget.h"
#include "core_upgrades/core/cards/widgets/UICoreUpgradeCardPriceWidget.h"
#include "economy/minishop/IMiniShopPopupController.h"
#include "menu/rewards/UIBaseGetRewardButtonWidget.h"
#include "menu/shell/InfoPopupService.h"
#include "menu/ui_kit/BaseUIButtonFeedback.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Localization.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace brevok::CoreUpgrades {
namespace {

// The widget types live in the nested Widgets namespace, so the using directive is kept inside
// this function and does not reach the registrations below.
void RegisterWidgets(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    using namespace Widgets;
    registry.Register<UICoreUpgradeCardButtonWidget>("UICoreUpgradeCardButtonWidget")
        .Field("invokeUpgradeRequestOnClick", &UICoreUpgradeCardButtonWidget::_invokeUpgradeRequestOnClick)
        .Field("costType", &UICoreUpgradeCardButtonWidget::_costType)
        .Field("button", &UICoreUpgradeCardButtonWidget::_button);
    registry.Register<UICoreUpgradeCardByAdWidget>("UICoreUpgradeCardByAdWidget")
        .Field("rewardButton", &UICoreUpgradeCardByAdWidget::_rewardButton);
    // Registered through the injectors, unlike the button, ad and level widgets around it. A
    // widget that gains a Construct dependency has to move to this form, or its services are not
    // injected.
    injectors.Register<UICoreUpgradeCardEffectValueWidget>(registry, "UICoreUpgradeCardEffectValueWidget")
        .Field("effectValueText", &UICoreUpgradeCardEffectValueWidget::_effectValueText)
        .Field("valueFormat", &UICoreUpgradeCardEffectValueWidget::_valueFormat);
    registry.Register<UICoreUpgradeCardLevelWidget>("UICoreUpgradeCardLevelWidget")
        .Field("levelText", &UICoreUpgradeCardLevelWidget::_levelText);
    injectors.Register<UICoreUpgradeCardPriceWidget>(registry, "UICoreUpgradeCardPriceWidget")
        .Field("priceText", &UICoreUpgradeCardPriceWidget::_priceText);
}

}  // namespace

void RegisterCoreUpgradeCardComponents(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    RegisterWidgets(registry, injectors);
    // This component registers itself, so its template name and fields are kept with its own code
    // and not in this list.
    UICoreUpgradeTutorialButton::Register(registry, injectors);
    // One presenter stands for one state: cardState holds a single ECoreUpgradeCardState value,
    // for example 30 for the ad offer.
    registry.Register<UICoreUpgradeCardStatePresenter>("UICoreUpgradeCardStatePresenter")
        .Field("cardState", &UICoreUpgradeCardStatePresenter::_cardState)
        .Field("widgets", &UICoreUpgradeCardStatePresenter::_widgets)
        .Field("canvasGroup", &UICoreUpgradeCardStatePresenter::_canvasGroup)
        .Field("tutorialButton", &UICoreUpgradeCardStatePresenter::_tutorialButton);
    registry.Register<UICoreUpgradeCardPresenter>("UICoreUpgradeCardPresenter")
        .Field("upgradeType", &UICoreUpgradeCardPresenter::_upgradeType)
        .Field("cardPresenters", &UICoreUpgradeCardPresenter::_cardPresenters)
        .Field("cardAnimator", &UICoreUpgradeCardPresenter::_cardAnimator);
    // The animator reads its ease, durations and multipliers once, when Awake builds the tweens,
    // so later changes to these members do not alter a built tween. The upgrade bounce has three
    // steps of stepDuration each: 0.1 would give 0.3 in total. With cardTransform empty no tween
    // is built and the card keeps its scale. The buttonFeedbacks are locked while a bounce plays
    // and unlocked when it ends.
    injectors.Register<UICoreUpgradeCardAnimator>(registry, "UICoreUpgradeCardAnimator")
        .Field("cardPresenter", &UICoreUpgradeCardAnimator::CardPresenter)
        .Field("cardTransform", &UICoreUpgradeCardAnimator::_cardTransform)
        .Field("buttonFeedbacks", &UICoreUpgradeCardAnimator::_buttonFeedbacks)
        .Field("showAnimationEase", &UICoreUpgradeCardAnimator::_showAnimationEase)
        .Field("scaleUpDuration", &UICoreUpgradeCardAnimator::_scaleUpDuration)
        .Field("stepDuration", &UICoreUpgradeCardAnimator::_stepDuration)
        .Field("scaleOutMultiplier", &UICoreUpgradeCardAnimator::_scaleOutMultiplier)
        .Field("scaleInMultiplier", &UICoreUpgradeCardAnimator::_scaleInMultiplier);
    injectors.Register<UICoreUpgradeCardInfoPopupInvoker>(registry, "UICoreUpgradeCardInfoPopupInvoker")
        .Field("statePresenter", &UICoreUpgradeCardInfoPopupInvoker::_statePresenter)
        .Field("infoPopupString", &UICoreUpgradeCardInfoPopupInvoker::_infoPopupString)
        .Field("duration", &UICoreUpgradeCardInfoPopupInvoker::_duration);
    injectors.Register<UICoreUpgradeCardMiniShopInvoker>(registry, "UICoreUpgradeCardMiniShopInvoker")
        .Field("statePresenter", &UICoreUpgradeCardMiniShopInvoker::_statePresenter);
}

}  // namespace brevok::CoreUpgrades
