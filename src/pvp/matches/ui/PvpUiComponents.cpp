/*
 * Calls the static Register of the PvP UI components one after another, passing the registry and,
 * where a component takes them, the injectors.
 */
#include "pvp/matches/ui/PvpUiComponents.h"

#include "platform/di/ComponentInjectors.h"
#include "pvp/matches/ui/UICirclesAnimatedLoading.h"
#include "pvp/matches/ui/UIPvpLoseView.h"
#include "pvp/matches/ui/UIPvpMenuWidgets.h"
#include "pvp/matches/ui/UIPvpSearchOpponentsItemView.h"
#include "pvp/matches/ui/UIPvpSearchOpponentsView.h"
#include "pvp/matches/ui/UIPvpWinMultiplierWidget.h"
#include "pvp/matches/ui/UIPvpWinResultWidgets.h"
#include "pvp/matches/ui/UIPvpWinView.h"

namespace brevok::Pvp::UI {

// A new PvP component needs its Register call added here. The call has to match the component's
// own signature: the search cards, the loading circles, the win multiplier and the win rewards
// take the registry alone, while the others take the injectors as well.
void RegisterPvpUiComponents(platform::ComponentRegistry& registry,
                             platform::di::ComponentInjectors& injectors) {
    UIPvpSearchOpponentsItemView::Register(registry);
    UICirclesAnimatedLoading::Register(registry);
    UIPvpSearchOpponentsView::Register(registry, injectors);
    UIPvpAvailableChecker::Register(registry, injectors);
    UILocalizationPVPUnlockLevelSetter::Register(registry, injectors);
    UIStarsCurrencyView::Register(registry, injectors);
    UIPvpStartGameButton::Register(registry, injectors);
    UIPvpWinMultiplierWidget::Register(registry);
    UIPvpWinRewardsWidget::Register(registry);
    UIPvpWinResultWidget::Register(registry, injectors);
    UIPvpWinResultWithMultiplierWidget::Register(registry, injectors);
    UIPvpWinView::Register(registry, injectors);
    UIPvpLoseView::Register(registry, injectors);
}

}  // namespace brevok::Pvp::UI
