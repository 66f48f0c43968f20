/*
 * Makes the perks screen's component types known to the template system by passing the two
 * registries on to the components' own Register functions. Those bind a type name to its template
 * fields, as UIPerksScrollView::Register does, and the types that take services also go through
 * the injectors. The calls hold no state here and return nothing to check.
 */
#include "core_upgrades/perks/screen/PerksScreenComponents.h"

#include "core_upgrades/perks/cells/PerkStatusWidgets.h"
#include "core_upgrades/perks/cells/UIPerkItemAnimationController.h"
#include "core_upgrades/perks/cells/UIPerkTutorialButton.h"
#include "core_upgrades/perks/cells/UIPerksBackground.h"
#include "core_upgrades/perks/cells/UIPerksBlockerContent.h"
#include "core_upgrades/perks/cells/UIPerksItemContent.h"
#include "core_upgrades/perks/cells/UIPerksLocalizedStringChanger.h"
#include "core_upgrades/perks/cells/UIPerksNotification.h"
#include "core_upgrades/perks/cells/UIPerksStaticTooltipNotifier.h"
#include "core_upgrades/perks/connections/PerkConnectionObjectContextInstaller.h"
#include "core_upgrades/perks/connections/UIPerksConnectionController.h"
#include "core_upgrades/perks/connections/UIPerksConnections.h"
#include "core_upgrades/perks/screen/UIChangeScrollerSelectionButton.h"
#include "core_upgrades/perks/screen/UIPerksNavigationButton.h"
#include "core_upgrades/perks/screen/UIPerksScrollRectCell.h"
#include "core_upgrades/perks/screen/UIPerksScrollRectCellRegistrar.h"
#include "core_upgrades/perks/screen/UIPerksScrollView.h"
#include "core_upgrades/perks/screen/UIPerksView.h"

namespace brevok::CoreUpgrades::Perks {

// A new component for this screen needs a call here, and one whose Construct takes services must
// be given injectors as well as registry.
void RegisterPerksScreenComponents(platform::ComponentRegistry& registry,
                                   platform::di::ComponentInjectors& injectors) {
    UIPerksView::Register(registry, injectors);
    UIPerksScrollView::Register(registry, injectors);
    // The cell takes no services: rows reach it through UpdateContent, from the scroll view or the
    // cell updater, so the registry alone is enough.
    UIPerksScrollRectCell::Register(registry);
    // The registrar is the injected half of a cell: it receives the cell registry and enters the
    // cell there.
    UIPerksScrollRectCellRegistrar::Register(registry, injectors);
    UIChangeScrollerSelectionButton::Register(registry, injectors);
    UIPerksNavigationButton::Register(registry, injectors);
    UIPerksItemContent::Register(registry, injectors);
    UIPerksBlockerContent::Register(registry);
    // A free function, unlike its neighbours, which are static members of the type they register.
    RegisterPerkStatusWidgets(registry, injectors);
    UIPerkItemAnimationController::Register(registry, injectors);
    UIPerkTutorialButton::Register(registry, injectors);
    UIPerksBackground::Register(registry, injectors);
    UIPerksNotification::Register(registry, injectors);
    UIPerksStaticTooltipNotifier::Register(registry, injectors);
    UIPerksLocalizedStringChanger::Register(registry, injectors);
    UIPerkConnectionSegment::Register(registry);
    PerkConnectionObjectContextInstaller::Register(registry, injectors);
    UIPerksConnectionController::Register(registry);
    UIPerksConnections::Register(registry, injectors);
}

}  // namespace brevok::CoreUpgrades::Perks
