/*
 * Registers the inventory's scene components under the type names and field keys that templates
 * refer to. Components with accessible fields are listed in the local helpers, grouped by the part
 * of the screen they serve; others describe themselves in a static Register. Two routes are used:
 * the plain registry, and the injectors, which take the registry too and serve components that are
 * handed services, as the reward entity is through Construct. Each field pairs a key string with a
 * pointer to a member, so the class must be complete and its header included here. Renaming a
 * member is caught by the compiler, while a changed key compiles and no longer fits the templates
 * that use it.
 */
#include "skins/inventory/ui/InventoryUiComponents.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "skins/inventory/IInventoryPopupsController.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/inventory/SkinPaletteProvider.h"
#include "skins/inventory/info/InventoryInfoUiComponents.h"
#include "skins/inventory/picker/UIFakeStore.h"
#include "skins/inventory/picker/UIPreviewer.h"
#include "skins/inventory/picker/UISkinsPickerDevButton.h"
#include "skins/inventory/picker/UIStoreElement.h"
#include "skins/inventory/previews/SkinPreviewWidgets.h"
#include "skins/inventory/previews/UIInventoryItemPreviewController.h"
#include "skins/inventory/previews/UIInventoryPreviewWidgets.h"
#include "skins/inventory/previews/UIMaskShape.h"
#include "skins/inventory/rewards/UISkinFragmentsProgressBlock.h"
#include "skins/inventory/rewards/UISkinFragmentsRewardEntity.h"
#include "skins/inventory/ui/IInventoryRewardButton.h"
#include "skins/inventory/ui/InventoryNotifierUpdater.h"
#include "skins/inventory/ui/UIGridInventoryItemsView.h"
#include "skins/inventory/ui/UIInventoryColorPanelController.h"
#include "skins/inventory/ui/UIInventoryColorPanelPopup.h"
#include "skins/inventory/ui/UIInventoryView.h"
#include "skins/inventory/ui/UIInventoryItem.h"
#include "skins/inventory/ui/UIInventoryItemStatusWidget.h"
#include "skins/inventory/ui/UIInventoryItemWidgets.h"
#include "skins/inventory/ui/UIInventoryTabView.h"
#include "skins/inventory/ui/UIInventoryTabsView.h"
#include "skins/inventory/ui/UINotificatorInventoryItemWidget.h"
#include "skins/inventory/ui/UISkinNameInventoryItemWidget.h"
#include "skins/inventory/ui/UISkinVisualInventoryItemWidget.h"
#include "skins/inventory/ui/UIUpgradePriceWidget.h"
#include "skins/skin_system/SkinRarityStyles.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/inventory/ui/UIInventoryTutorialButton.h"

namespace brevok::Inventory {
namespace {

// Covers the card itself and the parts it is built from: status, notificator, visual, name and
// price. The card comes before the widgets that its fields point to, so a type's place in this
// list isn't what links them.
void RegisterCard(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    // Needs no injected services, because the card is filled from outside: the fragment reward,
    // for one, calls SetSkinData and then SetSkinVisual on it.
    registry.Register<UIInventoryItem>("UIInventoryItem")
        .Field("silentSelect", &UIInventoryItem::_silentSelect)
        .Field("instantSelectAfterGet", &UIInventoryItem::_instantSelectAfterGet)
        .Field("statusWidget", &UIInventoryItem::_statusWidget)
        .Field("skinVisualWidget", &UIInventoryItem::_skinVisualWidget)
        .Field("itemDataWidgets", &UIInventoryItem::_itemDataWidgets)
        .Field("notificatorWidget", &UIInventoryItem::_notificatorWidget)
        .Field("itemButton", &UIInventoryItem::_itemButton)
        .Field("upgradeButton", &UIInventoryItem::_upgradeButton)
        .Field("getRewardWidget", &UIInventoryItem::_getRewardWidget)
        .Field("unlockWidget", &UIInventoryItem::_unlockWidget);
    // Goes through the injectors, unlike the card that holds it. The delay, step duration and two
    // scale multipliers are fields, so a template can tune the animation without a code change.
    injectors.Register<UIInventoryItemStatusWidget>(registry, "UIInventoryItemStatusWidget")
        .Field("statusWidgets", &UIInventoryItemStatusWidget::_statusWidgets)
        .Field("lockedIconPanelCanvasGroup", &UIInventoryItemStatusWidget::_lockedIconPanelCanvasGroup)
        .Field("progressUpgradePanel", &UIInventoryItemStatusWidget::_progressUpgradePanel)
        .Field("rectTransform", &UIInventoryItemStatusWidget::_rectTransform)
        .Field("delay", &UIInventoryItemStatusWidget::_delay)
        .Field("stepDuration", &UIInventoryItemStatusWidget::_stepDuration)
        .Field("scaleOutMultiplier", &UIInventoryItemStatusWidget::_scaleOutMultiplier)
        .Field("scaleInMultiplier", &UIInventoryItemStatusWidget::_scaleInMultiplier);
    registry.Register<UINotificatorInventoryItemWidget>("UINotificatorInventoryItemWidget")
        .Field("notificatorCanvasGroup", &UINotificatorInventoryItemWidget::_notificatorCanvasGroup);
    // Has one field for each of the four preview widgets that RegisterSkinPreviews adds. A further
    // kind of preview would need a field here as well as a type there.
    registry.Register<UISkinVisualInventoryItemWidget>("UISkinVisualInventoryItemWidget")
        .Field("colorSkinPreviewWidget", &UISkinVisualInventoryItemWidget::_colorSkinPreviewWidget)
        .Field("buildingSkinPreviewWidget", &UISkinVisualInventoryItemWidget::_buildingSkinPreviewWidget)
        .Field("fightersSkinPreviewWidget", &UISkinVisualInventoryItemWidget::_fightersSkinPreviewWidget)
        .Field("leaderSkinPreviewWidget", &UISkinVisualInventoryItemWidget::_leaderSkinPreviewWidget)
        .Field("modifyLockedColor", &UISkinVisualInventoryItemWidget::_modifyLockedColor)
        .Field("lockedIconsColor", &UISkinVisualInventoryItemWidget::_lockedIconsColor);
    // The default icon size is a field of its own, apart from the skin types and sizes listed
    // after it.
    injectors.Register<UISkinNameInventoryItemWidget>(registry, "UISkinNameInventoryItemWidget")
        .Field("skinNameTexts", &UISkinNameInventoryItemWidget::_skinNameTexts)
        .Field("containerWithIconCanvasGroup", &UISkinNameInventoryItemWidget::_containerWithIconCanvasGroup)
        .Field("containerWithoutIconCanvasGroup",
               &UISkinNameInventoryItemWidget::_containerWithoutIconCanvasGroup)
        .Field("iconRectTransform", &UISkinNameInventoryItemWidget::_iconRectTransform)
        .Field("skinIconImage", &UISkinNameInventoryItemWidget::_skinIconImage)
        .Field("defaultIconSize", &UISkinNameInventoryItemWidget::_defaultIconSize)
        .Field("iconSizeSkinTypes", &UISkinNameInventoryItemWidget::_iconSizeSkinTypes)
        .Field("iconSizes", &UISkinNameInventoryItemWidget::_iconSizes);
    registry.Register<UIUpgradePriceWidget>("UIUpgradePriceWidget")
        .Field("canvasGroup", &UIUpgradePriceWidget::_canvasGroup)
        .Field("panelsData", &UIUpgradePriceWidget::_panelsData);
    // The currency is template data, so the panel type isn't tied to a particular one. The normal
    // price and the price that can't be met are separate text fields.
    registry.Register<UIUpgradePriceCurrencyPanel>("UIUpgradePriceCurrencyPanel")
        .Field("currencyId", &UIUpgradePriceCurrencyPanel::_currencyId)
        .Field("canvasGroup", &UIUpgradePriceCurrencyPanel::_canvasGroup)
        .Field("priceText", &UIUpgradePriceCurrencyPanel::_priceText)
        .Field("notEnoughPriceText", &UIUpgradePriceCurrencyPanel::_notEnoughPriceText);
}

// Adds the smaller widgets, each showing one aspect of a card. The injectors are needed for the
// two rarity widgets alone; the rest go straight into the registry.
void RegisterCardWidgets(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    registry.Register<UIGetByAdsInventoryItemWidget>("UIGetByAdsInventoryItemWidget")
        .Field("upgradePanel", &UIGetByAdsInventoryItemWidget::_upgradePanel);
    // The key starts with a small letter and the member with a capital one. Templates see just the
    // key, so the two spellings are free to differ, but the key can't be worked out from the
    // member's name.
    registry.Register<UILevelInventoryItemWidget>("UILevelInventoryItemWidget")
        .Field("levelPanelCanvasGroup", &UILevelInventoryItemWidget::_LevelPanelCanvasGroup)
        .Field("levelText", &UILevelInventoryItemWidget::_levelText)
        .Field("activeArrow", &UILevelInventoryItemWidget::_activeArrow)
        .Field("duration", &UILevelInventoryItemWidget::_duration)
        .Field("delay", &UILevelInventoryItemWidget::_delay);
    registry.Register<UIMaxLevelInventoryItemWidget>("UIMaxLevelInventoryItemWidget")
        .Field("maxLevelPanelCanvasGroup", &UIMaxLevelInventoryItemWidget::_maxLevelPanelCanvasGroup);
    registry.Register<UINotFoundYetInventoryItemWidget>("UINotFoundYetInventoryItemWidget")
        .Field("notFoundYetPanelCanvasGroup",
               &UINotFoundYetInventoryItemWidget::_notFoundYetPanelCanvasGroup);
    // The delay and duration of the panel's toggle have keys of their own, longer than the plain
    // "delay" and "duration" of the level and select widgets, so timing entries can't be copied
    // between them unchanged.
    registry.Register<UIProgressInventoryItemWidget>("UIProgressInventoryItemWidget")
        .Field("progressText", &UIProgressInventoryItemWidget::_progressText)
        .Field("progressImage", &UIProgressInventoryItemWidget::_progressImage)
        .Field("panelCanvasGroup", &UIProgressInventoryItemWidget::_panelCanvasGroup)
        .Field("togglePanelAnimationDelay", &UIProgressInventoryItemWidget::_togglePanelAnimationDelay)
        .Field("togglePanelAnimationDuration", &UIProgressInventoryItemWidget::_togglePanelAnimationDuration);
    // The background and the frame are separate components with one image each, so a template can
    // use either without the other.
    injectors
        .Register<UIRarityBackgroundInventoryItemWidget>(registry, "UIRarityBackgroundInventoryItemWidget")
        .Field("backgroundImage", &UIRarityBackgroundInventoryItemWidget::_backgroundImage);
    injectors.Register<UIRarityFrameInventoryItemWidget>(registry, "UIRarityFrameInventoryItemWidget")
        .Field("frameImage", &UIRarityFrameInventoryItemWidget::_frameImage);
    // Holds the text for the level value apart from the panel's canvas group, so the panel and the
    // number are separate references in a template.
    registry.Register<UIReachLevelInventoryItemWidget>("UIReachLevelInventoryItemWidget")
        .Field("reachLevelPanelCanvasGroup", &UIReachLevelInventoryItemWidget::_reachLevelPanelCanvasGroup)
        .Field("reachLevelValueText", &UIReachLevelInventoryItemWidget::_reachLevelValueText);
    registry.Register<UISelectInventoryItemWidget>("UISelectInventoryItemWidget")
        .Field("selectedPanelCanvasGroup", &UISelectInventoryItemWidget::_selectedPanelCanvasGroup)
        .Field("backImage", &UISelectInventoryItemWidget::_backImage)
        .Field("iconImage", &UISelectInventoryItemWidget::_iconImage)
        .Field("delay", &UISelectInventoryItemWidget::_delay)
        .Field("duration", &UISelectInventoryItemWidget::_duration);
    // Refers to both a price widget and an ads button, so the two ways of paying for an upgrade
    // are wired up in one place.
    registry.Register<UIUpgradeInventoryItemWidget>("UIUpgradeInventoryItemWidget")
        .Field("upgradePanelCanvasGroup", &UIUpgradeInventoryItemWidget::_upgradePanelCanvasGroup)
        .Field("priceWidget", &UIUpgradeInventoryItemWidget::_priceWidget)
        .Field("adsWithSkipitsUpgradeButton", &UIUpgradeInventoryItemWidget::_adsWithSkipitsUpgradeButton);
}

// Takes no injectors, as none of these five types is handed services. A preview that comes to need
// one has to be registered through the injectors, which means changing this signature and the call
// in RegisterInventoryUiComponents.
void RegisterSkinPreviews(platform::ComponentRegistry& registry) {
    registry.Register<UIMaskShape>("UIMaskShape")
        .Field("highlight", &UIMaskShape::_highlight)
        .Field("enabled", &UIMaskShape::_enabled);
    // A key may begin with a digit but a C++ name may not; the leading underscore is what makes
    // _3dPreviewImage valid, so it can't simply be dropped to match the key.
    registry.Register<UIBuildingSkinPreviewWidget>("UIBuildingSkinPreviewWidget")
        .Field("container", &UIBuildingSkinPreviewWidget::_container)
        .Field("canvasGroup", &UIBuildingSkinPreviewWidget::_canvasGroup)
        .Field("previewImage", &UIBuildingSkinPreviewWidget::_previewImage)
        .Field("maskingShapes", &UIBuildingSkinPreviewWidget::_maskingShapes)
        .Field("3dPreviewImage", &UIBuildingSkinPreviewWidget::_3dPreviewImage)
        .Field("3dDetailsImage", &UIBuildingSkinPreviewWidget::_3dDetailsImage)
        .Field("lockedEffect", &UIBuildingSkinPreviewWidget::_lockedEffect);
    // Has the smallest set of fields among the four previews: one image and one masking shape,
    // with no 3D images and no locked effect.
    registry.Register<UIColorSkinPreviewWidget>("UIColorSkinPreviewWidget")
        .Field("container", &UIColorSkinPreviewWidget::_container)
        .Field("canvasGroup", &UIColorSkinPreviewWidget::_canvasGroup)
        .Field("previewImage", &UIColorSkinPreviewWidget::_previewImage)
        .Field("maskingShape", &UIColorSkinPreviewWidget::_maskingShape);
    // The image and locked effect keys are plural here and singular in the building preview, for
    // example "3dPreviewImages" against "3dPreviewImage". A template entry moved from one to the
    // other needs its keys changed.
    registry.Register<UIFightersSkinPreviewWidget>("UIFightersSkinPreviewWidget")
        .Field("container", &UIFightersSkinPreviewWidget::_container)
        .Field("canvasGroup", &UIFightersSkinPreviewWidget::_canvasGroup)
        .Field("maskingShapes", &UIFightersSkinPreviewWidget::_maskingShapes)
        .Field("previewImages", &UIFightersSkinPreviewWidget::_previewImages)
        .Field("3dPreviewImages", &UIFightersSkinPreviewWidget::_3dPreviewImages)
        .Field("3dDetailsImages", &UIFightersSkinPreviewWidget::_3dDetailsImages)
        .Field("lockedEffects", &UIFightersSkinPreviewWidget::_lockedEffects);
    // The container and canvas group are shared, and the other four fields come twice, once plain
    // and once with a "dynamic" prefix: 2 + 4 + 4 makes ten. A field added to one variant usually
    // needs its counterpart in the other.
    registry.Register<UILeaderSkinPreviewWidget>("UILeaderSkinPreviewWidget")
        .Field("container", &UILeaderSkinPreviewWidget::_container)
        .Field("canvasGroup", &UILeaderSkinPreviewWidget::_canvasGroup)
        .Field("maskingShapes", &UILeaderSkinPreviewWidget::_maskingShapes)
        .Field("previewImage", &UILeaderSkinPreviewWidget::_previewImage)
        .Field("lockedEffect", &UILeaderSkinPreviewWidget::_lockedEffect)
        .Field("lockedMarkImage", &UILeaderSkinPreviewWidget::_lockedMarkImage)
        .Field("dynamicMaskingShapes", &UILeaderSkinPreviewWidget::_dynamicMaskingShapes)
        .Field("dynamicPreviewImage", &UILeaderSkinPreviewWidget::_dynamicPreviewImage)
        .Field("dynamicLockedEffect", &UILeaderSkinPreviewWidget::_dynamicLockedEffect)
        .Field("dynamicLockedMarkImage", &UILeaderSkinPreviewWidget::_dynamicLockedMarkImage);
}

// Adds the preview controller and the widgets it can drive. The controller and the rarity circle
// go through the injectors, the others straight into the registry.
void RegisterPreviewers(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    // The target groups and skin type are fields, so what a controller previews is chosen in its
    // template and one class can serve several previews.
    injectors.Register<UIInventoryItemPreviewController>(registry, "UIInventoryItemPreviewController")
        .Field("targetGroups", &UIInventoryItemPreviewController::_targetGroups)
        .Field("targetSkinType", &UIInventoryItemPreviewController::_targetSkinType)
        .Field("widgets", &UIInventoryItemPreviewController::_widgets)
        .Field("skinVisualWidgets", &UIInventoryItemPreviewController::_skinVisualWidgets)
        .Field("clickHandler", &UIInventoryItemPreviewController::_clickHandler);
    // Uses the plural key "maskingShapes", while the other preview widgets in this function use
    // the singular "maskingShape".
    registry.Register<UIInventoryPreviewLevelWidget>("UIInventoryPreviewLevelWidget")
        .Field("levelText", &UIInventoryPreviewLevelWidget::_levelText)
        .Field("maskingShapes", &UIInventoryPreviewLevelWidget::_maskingShapes);
    injectors.Register<UIInventoryPreviewRarityCircleWidget>(registry, "UIInventoryPreviewRarityCircleWidget")
        .Field("circleImage", &UIInventoryPreviewRarityCircleWidget::_circleImage)
        .Field("maskingShape", &UIInventoryPreviewRarityCircleWidget::_maskingShape);
    registry.Register<UIInventoryPreviewRaysWidget>("UIInventoryPreviewRaysWidget")
        .Field("canvasGroup", &UIInventoryPreviewRaysWidget::_canvasGroup)
        .Field("maskingShape", &UIInventoryPreviewRaysWidget::_maskingShape);
    // Its sole field is the masking shape: it has no image, text or canvas group to set up.
    registry.Register<UIInventoryPreviewUnmaskWidget>("UIInventoryPreviewUnmaskWidget")
        .Field("maskingShape", &UIInventoryPreviewUnmaskWidget::_maskingShape);
    // The one widget in this group with an animator, held next to the canvas group and the masking
    // shape.
    registry
        .Register<UIInventoryPreviewUpgradeAvailabilityWidget>("UIInventoryPreviewUpgradeAvailabilityWidget")
        .Field("animator", &UIInventoryPreviewUpgradeAvailabilityWidget::_animator)
        .Field("canvasGroup", &UIInventoryPreviewUpgradeAvailabilityWidget::_canvasGroup)
        .Field("maskingShape", &UIInventoryPreviewUpgradeAvailabilityWidget::_maskingShape);
}

// Adds the fragment reward and its progress block together, because the reward drives the block
// through its "progressBlock" reference.
void RegisterFragmentsReward(platform::ComponentRegistry& registry,
                             platform::di::ComponentInjectors& injectors) {
    // The injectors supply the context factory through Construct; without it SetupReward returns
    // before filling the card. Setting "isProgressBlockEnabled" to false skips both the block's
    // values and its count-up even if a block is referenced, while the card is still filled.
    injectors.Register<UISkinFragmentsRewardEntity>(registry, "UISkinFragmentsRewardEntity")
        .Field("skinInventoryItem", &UISkinFragmentsRewardEntity::_skinInventoryItem)
        .Field("isProgressBlockEnabled", &UISkinFragmentsRewardEntity::_isProgressBlockEnabled)
        .Field("progressBlock", &UISkinFragmentsRewardEntity::_progressBlock)
        .Field("delayBeforeStartCardCounter", &UISkinFragmentsRewardEntity::_delayBeforeStartCardCounter)
        .Field("cardCounterDuration", &UISkinFragmentsRewardEntity::_cardCounterDuration);
    // Has no delay or duration fields: the reward entity keeps the timings and passes them in when
    // it starts the count-up.
    injectors.Register<UISkinFragmentsProgressBlock>(registry, "UISkinFragmentsProgressBlock")
        .Field("pointsCounter", &UISkinFragmentsProgressBlock::_pointsCounter)
        .Field("progressCounter", &UISkinFragmentsProgressBlock::_progressCounter)
        .Field("progressSlider", &UISkinFragmentsProgressBlock::_progressSlider)
        .Field("progressSliderImage", &UISkinFragmentsProgressBlock::_progressSliderImage)
        .Field("progressBarFullImage", &UISkinFragmentsProgressBlock::_progressBarFullImage);
}

}  // namespace

// The single entry point for the inventory's components. No call uses a result of another; they
// share just the registry and the injectors. A new component with public fields can join a helper
// above, while one with private fields needs its own static Register called from here.
void RegisterInventoryUiComponents(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    UIInventoryTutorialButton::Register(registry, injectors);
    RegisterCard(registry, injectors);
    RegisterCardWidgets(registry, injectors);
    RegisterSkinPreviews(registry);
    RegisterPreviewers(registry, injectors);
    RegisterFragmentsReward(registry, injectors);
    UIGridInventoryItemsView::Register(registry, injectors);
    // Takes the registry alone, as does the colour panel popup below; if either comes to need
    // injected services, its Register signature and this call must change together.
    UIInventoryTabView::Register(registry);
    UIInventoryTabsView::Register(registry, injectors);
    // Registers itself because its fields are private, so the helpers above couldn't take pointers
    // to them.
    InventoryNotifierUpdater::Register(registry, injectors);
    UIInventoryColorPanelController::Register(registry, injectors);
    UIInventoryColorPanelPopup::Register(registry);
    UIInventoryView::Register(registry, injectors);
    UIFakeStore::Register(registry, injectors);
    UIStoreElement::Register(registry, injectors);
    UIPreviewer::Register(registry, injectors);
    UISkinsPickerDevButton::Register(registry, injectors);
    // The info part keeps its own list of components behind one function, so additions there don't
    // touch this one.
    RegisterInventoryInfoUiComponents(registry, injectors);
}

}  // namespace brevok::Inventory
