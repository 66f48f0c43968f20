/*
 * Registers the booster info popup and its widgets in one call, so the caller needs none of their
 * headers. Three of them take the injectors as well as the registry, the other two the registry
 * alone; a new info component needs its own line here.
 */
#include "skins/boosters/info/BoosterInfoComponents.h"

#include "skins/boosters/info/UIBoosterInfoPopup.h"
#include "skins/boosters/info/UIBoosterInfoRewardItem.h"
#include "skins/boosters/info/UIChancesTableWidget.h"
#include "skins/boosters/info/UIGuaranteedCounterWidget.h"
#include "skins/boosters/info/UIGuaranteedTableWidget.h"

namespace brevok::Boosters {

void RegisterBoosterInfoComponents(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    UIBoosterInfoPopup::Register(registry, injectors);
    UIChancesTableWidget::Register(registry, injectors);
    UIBoosterInfoRewardItem::Register(registry);
    UIGuaranteedTableWidget::Register(registry);
    UIGuaranteedCounterWidget::Register(registry, injectors);
}

}  // namespace brevok::Boosters
