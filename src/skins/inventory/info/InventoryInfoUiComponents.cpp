/*
 * Tells the component registry which inventory info components exist and which of their members
 * can be reached by name. Each chain names a component type and then ties field names to member
 * pointers, so the classes must give this code access to those members. Some components go through
 * the injectors, which are also handed the registry, while the rest use the registry alone. The
 * compiler checks the member pointers but not the strings, so a mistyped field name still builds.
 */
#include "skins/inventory/info/InventoryInfoUiComponents.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Popup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "skins/inventory/IInventoryBottomMenu.h"
#include "skins/inventory/InventoryItemUpgradeController.h"
#include "skins/inventory/InventoryPopupsController.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/inventory/info/SkinStatPanels.h"
#include "skins/inventory/info/UIBrevokSkinStatsPanelsFactory.h"
#include "skins/inventory/info/UIInventoryItemInfoWidgets.h"
#include "skins/inventory/info/UILeaderStatsWidgets.h"
#include "skins/inventory/info/UINotEnoughResourcesPopup.h"
#include "skins/inventory/info/UISkinPreviewAndInfoParts.h"
#include "skins/inventory/info/UISkinPreviewAndInfoPopup.h"
#include "skins/inventory/ui/IInventoryRewardButton.h"
#include "skins/inventory/ui/UIInventoryItem.h"
#include "skins/inventory/ui/UISkinVisualInventoryItemWidget.h"
#include "skins/inventory/ui/UIUpgradePriceWidget.h"
#include "skins/manager/RoleStatsController.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/skin_system/SkinsAnalytics.h"

namespace brevok::Inventory {
namespace {

void RegisterPopups(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    // The field name "popup" stands for _uiPopup, so a search for the member's name doesn't turn
    // up every use of the field; UINotEnoughResourcesPopup does the same.
    injectors.Register<UISkinPreviewAndInfoPopup>(registry, "UISkinPreviewAndInfoPopup")
        .Field("popup", &UISkinPreviewAndInfoPopup::_uiPopup)
        .Field("stateWidgets", &UISkinPreviewAndInfoPopup::_stateWidgets)
        .Field("previewAndInfoWidgets", &UISkinPreviewAndInfoPopup::_previewAndInfoWidgets)
        .Field("previewWidget", &UISkinPreviewAndInfoPopup::_previewWidget)
        .Field("buttonsWidget", &UISkinPreviewAndInfoPopup::_buttonsWidget);
    // Field names here are the member names without the underscore, except that
    // "skinBigVisualWidget" is singular and its member _skinBigVisualWidgets is plural. Renaming
    // the member leaves the field name alone, but changing the string changes the name the
    // registry knows.
    registry.Register<UISkinPreviewAndInfoPreviewWidget>("UISkinPreviewAndInfoPreviewWidget")
        .Field("skinVisualWidgets", &UISkinPreviewAndInfoPreviewWidget::_skinVisualWidgets)
        .Field("skinBigVisualWidget", &UISkinPreviewAndInfoPreviewWidget::_skinBigVisualWidgets)
        .Field("skinTitleText", &UISkinPreviewAndInfoPreviewWidget::_skinTitleText)
        .Field("skinRarityText", &UISkinPreviewAndInfoPreviewWidget::_skinRarityText)
        .Field("backRarityImage", &UISkinPreviewAndInfoPreviewWidget::_backRarityImage)
        .Field("ribbonRarityImage", &UISkinPreviewAndInfoPreviewWidget::_ribbonRarityImage)
        .Field("cardBackImages", &UISkinPreviewAndInfoPreviewWidget::_cardBackImages)
        .Field("rarityFrameImages", &UISkinPreviewAndInfoPreviewWidget::_rarityFrameImages)
        .Field("skinLevelCanvasGroup", &UISkinPreviewAndInfoPreviewWidget::_skinLevelCanvasGroup)
        .Field("skinLevelText", &UISkinPreviewAndInfoPreviewWidget::_skinLevelText)
        .Field("selectedCanvasGroups", &UISkinPreviewAndInfoPreviewWidget::_selectedCanvasGroups);
    registry.Register<UISkinPreviewAndInfoButtonsWidget>("UISkinPreviewAndInfoButtonsWidget")
        .Field("equipButton", &UISkinPreviewAndInfoButtonsWidget::_equipButton)
        .Field("upgradeButton", &UISkinPreviewAndInfoButtonsWidget::_upgradeButton)
        .Field("upgradeByAdWithSkipitsButtonWidget",
               &UISkinPreviewAndInfoButtonsWidget::_upgradeByAdWithSkipitsButtonWidget)
        .Field("notEnoughCurrencyButton", &UISkinPreviewAndInfoButtonsWidget::_notEnoughCurrencyButton);
    injectors.Register<UINotEnoughResourcesPopup>(registry, "UINotEnoughResourcesPopup")
        .Field("popup", &UINotEnoughResourcesPopup::_uiPopup)
        .Field("inventoryItem", &UINotEnoughResourcesPopup::_inventoryItem)
        .Field("goToStoreButton", &UINotEnoughResourcesPopup::_goToStoreButton);
}

// Of the two panels, only the upgrade panel goes through the injectors; the equip panel has just
// its panel and button references and uses the registry alone.
void RegisterStateWidgets(platform::ComponentRegistry& registry,
                          platform::di::ComponentInjectors& injectors) {
    registry.Register<UIEquipInventoryItemInfoWidget>("UIEquipInventoryItemInfoWidget")
        .Field("equipPanel", &UIEquipInventoryItemInfoWidget::_equipPanel)
        .Field("equipButton", &UIEquipInventoryItemInfoWidget::_equipButton)
        .Field("equippedButton", &UIEquipInventoryItemInfoWidget::_equippedButton);
    using Upgrade = UIUpgradeInventoryItemInfoWidget;
    // Besides references to other objects, this widget's timings and text colour are fields, so
    // they can be set per component and not only in code. A new timing needs both a member in the
    // class and a Field entry here; without the entry it can't be set by name.
    injectors.Register<Upgrade>(registry, "UIUpgradeInventoryItemInfoWidget")
        .Field("upgradePanel", &Upgrade::_upgradePanel)
        .Field("priceWidget", &Upgrade::_priceWidget)
        .Field("getRewardByAdWithSkipitsButton", &Upgrade::_getRewardByAdWithSkipitsButton)
        .Field("progressCurrentText", &Upgrade::_progressCurrentText)
        .Field("progressCommonText", &Upgrade::_progressCommonText)
        .Field("cardIconImage", &Upgrade::_cardIconImage)
        .Field("targetPosition", &Upgrade::_targetPosition)
        .Field("delayCardsAnimation", &Upgrade::_delayCardsAnimation)
        .Field("duration", &Upgrade::_duration)
        .Field("progressTextColor", &Upgrade::_progressTextColor)
        .Field("delayTextAnimation", &Upgrade::_delayTextAnimation)
        .Field("textAnimationDuration", &Upgrade::_textAnimationDuration)
        .Field("panelCanvasGroup", &Upgrade::_panelCanvasGroup)
        .Field("togglePanelAnimationDelay", &Upgrade::_togglePanelAnimationDelay)
        .Field("togglePanelAnimationDuration", &Upgrade::_togglePanelAnimationDuration);
}

// Goes from the inside out: the stat widget, the content item that holds up to three of them, the
// updaters that feed an item, and then the panels factory and the widget that refers to it.
void RegisterStatPanels(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors) {
    // The sign and percent flags are handed to FormatValue, where minus100Percent acts only
    // together with calculateInPercent. valueFormat must hold "{0}" where the number goes: "x{0}"
    // with 1.5 shows "x1.5", while a format without it shows its own text and no number.
    // showPostfix switches all postfixContainers together.
    registry.Register<UIStatWidget>("UIStatWidget")
        .Field("currentValue", &UIStatWidget::_currentValue)
        .Field("nextValue", &UIStatWidget::_nextValue)
        .Field("postfixContainers", &UIStatWidget::_postfixContainers)
        .Field("showPostfix", &UIStatWidget::_showPostfix)
        .Field("useSign", &UIStatWidget::_useSign)
        .Field("calculateInPercent", &UIStatWidget::_calculateInPercent)
        .Field("minus100Percent", &UIStatWidget::_minus100Percent)
        .Field("valueFormat", &UIStatWidget::_valueFormat);
    // Each stat widget may be left unset, since the item tests it before use: a role stat fills
    // only stat1Widget, and a skill can fill all three. layoutsToRebuild is worked through in list
    // order, and with an empty list no rebuild is started when the item is enabled.
    registry.Register<UIStatContentItem>("UIStatContentItem")
        .Field("lockedContainer", &UIStatContentItem::_lockedContainer)
        .Field("stat1Widget", &UIStatContentItem::_stat1Widget)
        .Field("stat2Widget", &UIStatContentItem::_stat2Widget)
        .Field("stat3Widget", &UIStatContentItem::_stat3Widget)
        .Field("layoutsToRebuild", &UIStatContentItem::_layoutsToRebuild);
    // roleStatType isn't consulted when values are written: UpdateContent goes by the UpgradeType
    // of the info it is given. Without a statContentItem the updater writes no values and ignores
    // lock changes.
    registry.Register<UIRoleStatContentUpdater>("UIRoleStatContentUpdater")
        .Field("roleStatType", &UIRoleStatContentUpdater::_roleStatType)
        .Field("statContentItem", &UIRoleStatContentUpdater::_statContentItem);
    registry.Register<UISkillStatContentUpdater>("UISkillStatContentUpdater")
        .Field("skillType", &UISkillStatContentUpdater::_skillType)
        .Field("statContentItem", &UISkillStatContentUpdater::_statContentItem);
    // The only component of this group that goes through the injectors.
    injectors.Register<UIBrevokSkinStatsPanelsFactory>(registry, "UIBrevokSkinStatsPanelsFactory")
        .Field("contentContainer", &UIBrevokSkinStatsPanelsFactory::_contentContainer)
        .Field("rolePanels", &UIBrevokSkinStatsPanelsFactory::_rolePanels)
        .Field("skillPanels", &UIBrevokSkinStatsPanelsFactory::_skillPanels);
    using Upgrades = UIBrevokSkinPreviewAndInfoUpgradesWidget;
    // The popup's heights and offset are fields of the component, and this code sets no defaults
    // for them.
    registry.Register<Upgrades>("UIBrevokSkinPreviewAndInfoUpgradesWidget")
        .Field("statsPanelsFactory", &Upgrades::_statsPanelsFactory)
        .Field("popupRectTransform", &Upgrades::_popupRectTransform)
        .Field("popupBaseHeight", &Upgrades::_popupBaseHeight)
        .Field("popupUpgradeHeight", &Upgrades::_popupUpgradeHeight)
        .Field("popupUpgradeOffset", &Upgrades::_popupUpgradeOffset);
}

// The leader widgets are registered apart from UIStatWidget and its content item, so a field added
// to those isn't added here.
void RegisterLeaderStats(platform::ComponentRegistry& registry) {
    registry.Register<UILeaderStatValueItem>("UILeaderStatValueItem")
        .Field("valueContainers", &UILeaderStatValueItem::_valueContainers)
        .Field("valueText", &UILeaderStatValueItem::_valueText)
        .Field("useLocalizationParams", &UILeaderStatValueItem::_useLocalizationParams);
    // useSign, calculateInPercent and minus100Percent have the same names as in UIStatWidget but
    // are bound to this class's members, so each component sets them for itself.
    registry.Register<UILeaderStatWidget>("UILeaderStatWidget")
        .Field("currentValueItem", &UILeaderStatWidget::_currentValueItem)
        .Field("nextValueItem", &UILeaderStatWidget::_nextValueItem)
        .Field("showType", &UILeaderStatWidget::_showType)
        .Field("dividers", &UILeaderStatWidget::_dividers)
        .Field("useSign", &UILeaderStatWidget::_useSign)
        .Field("calculateInPercent", &UILeaderStatWidget::_calculateInPercent)
        .Field("minus100Percent", &UILeaderStatWidget::_minus100Percent);
    // There is no third stat field as in UIStatContentItem: besides the two stats, cooldown and
    // preload have fields of their own.
    registry.Register<UILeaderStatsWidget>("UILeaderStatsWidget")
        .Field("skillType", &UILeaderStatsWidget::_skillType)
        .Field("stat1Widget", &UILeaderStatsWidget::_stat1Widget)
        .Field("stat2Widget", &UILeaderStatsWidget::_stat2Widget)
        .Field("cooldownWidget", &UILeaderStatsWidget::_cooldownWidget)
        .Field("preloadWidget", &UILeaderStatsWidget::_preloadWidget);
    registry.Register<UILeaderSkinStatsPanelsFactory>("UILeaderSkinStatsPanelsFactory")
        .Field("contentContainer", &UILeaderSkinStatsPanelsFactory::_contentContainer)
        .Field("statPrefabs", &UILeaderSkinStatsPanelsFactory::_statPrefabs);
    // Has the factory as its sole field, where the widget for ordinary skins also has popup size
    // fields.
    registry.Register<UILeaderSkinPreviewAndInfoUpgradesWidget>("UILeaderSkinPreviewAndInfoUpgradesWidget")
        .Field("statsPanelsFactory", &UILeaderSkinPreviewAndInfoUpgradesWidget::_statsPanelsFactory);
}

}  // namespace

// A component added to one of the groups needs no change here, while a new group needs its own
// call. RegisterLeaderStats takes no injectors because its components use the registry alone.
void RegisterInventoryInfoUiComponents(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    RegisterPopups(registry, injectors);
    RegisterStateWidgets(registry, injectors);
    RegisterStatPanels(registry, injectors);
    RegisterLeaderStats(registry);
}

}  // namespace brevok::Inventory
