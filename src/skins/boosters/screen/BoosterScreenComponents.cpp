/*
 * Gathers the registration of the opening screen's components in one call. Components that take
 * services are given the injectors as well as the registry, while the others need the registry
 * alone.
 */
#include "skins/boosters/screen/BoosterScreenComponents.h"

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "skins/boosters/screen/BoosterAnimatorSpeedController.h"
#include "skins/boosters/screen/BoosterOpenVibrationsController.h"
#include "skins/boosters/screen/UIBoosterCardCollectionView.h"
#include "skins/boosters/screen/UIBoosterCardsLayoutGroup.h"
#include "skins/boosters/screen/UIBoosterController.h"
#include "skins/boosters/screen/UIBoosterEventHandler.h"
#include "skins/boosters/screen/UIBoosterPackage.h"
#include "skins/boosters/screen/UIBoosterStateMachine.h"
#include "skins/boosters/screen/UIBoosterTextsMaterialSwitcher.h"
#include "skins/boosters/screen/UICurrencyBoosterCard.h"
#include "skins/boosters/screen/UIExtraBooster.h"
#include "skins/boosters/screen/UINewBadgeIcon.h"
#include "skins/boosters/screen/UIOpenBoostersPopup.h"
#include "skins/boosters/screen/UIPackageOpener.h"
#include "skins/boosters/screen/UISkinBoosterCard.h"

namespace brevok::Boosters {

// A new component of this screen belongs in this list, since templates find components by their
// registered names. If it has a Construct that takes services, its Register needs the injectors
// too, as otherwise its service pointers would stay null.
void RegisterBoosterScreenComponents(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors& injectors) {
    UIOpenBoostersPopup::Register(registry);
    UIBoosterController::Register(registry, injectors);
    UIBoosterStateMachine::Register(registry);
    UIBoosterEventHandler::Register(registry, injectors);
    BoosterAnimatorSpeedController::Register(registry);
    // Gets its vibration service by injection, but finds the speed controller registered above
    // through a template field.
    BoosterOpenVibrationsController::Register(registry, injectors);
    UIBoosterPackage::Register(registry);
    UIPackageOpener::Register(registry);
    UIBoosterTextsMaterialSwitcher::Register(registry);
    UIExtraBooster::Register(registry);
    UIBoosterCardCollectionView::Register(registry, injectors);
    UIBoosterCardsLayoutGroup::Register(registry);
    // Currency and skin cards are registered separately, matching the two templates between which
    // BoosterCardFactory chooses.
    UICurrencyBoosterCard::Register(registry, injectors);
    UISkinBoosterCard::Register(registry, injectors);
    UINewBadgeIcon::Register(registry, injectors);
}

}  // namespace brevok::Boosters
