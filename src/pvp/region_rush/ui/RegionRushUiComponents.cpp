/*
 * Lists the component classes of the region rush UI in one function, with one Register call for
 * each. Each class supplies its own template name and field bindings inside its Register, so this
 * function knows only the class names. The calls are grouped by the screen they serve, and none
 * uses a result of another.
 */
#include "pvp/region_rush/ui/RegionRushUiComponents.h"

#include "pvp/region_rush/ui/UIRegionRushCloseButtonWithBackButton.h"
#include "pvp/region_rush/ui/UIRegionRushLabels.h"
#include "pvp/region_rush/ui/UIRegionRushOpenButton.h"
#include "pvp/region_rush/ui/cars/UIRegionRushLeaderboardEntitiesController.h"
#include "pvp/region_rush/ui/cars/UIRegionRushLeaderboardEntity.h"
#include "pvp/region_rush/ui/cars/UIRegionRushLeaderboardEntityWidgets.h"
#include "pvp/region_rush/ui/leaderboard/UIRegionRushLeaderboardPopup.h"
#include "pvp/region_rush/ui/leaderboard/UIRegionRushLeaderboardWidgets.h"
#include "pvp/region_rush/ui/race_over/UIRegionRushRaceIsOverPopup.h"
#include "pvp/region_rush/ui/rules/UIRegionRushRoute.h"
#include "pvp/region_rush/ui/rules/UIRegionRushRulesPopup.h"
#include "pvp/region_rush/ui/start/UIRegionRushStartPopup.h"
#include "pvp/region_rush/ui/start/UIRegionRushStartPopupWidgets.h"
#include "pvp/region_rush/ui/win_game/UIRegionRushWinGameInformer.h"

namespace brevok::RegionRush::UI {

// Nothing here discovers classes by itself, so a new component needs its own line. Classes whose
// Register takes the injectors are passed both arguments; the rest are passed the registry alone.
void RegisterRegionRushUiComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    UIRegionRushOpenButton::Register(registry, injectors);
    UIRegionRushOpenButtonActiveStateWidget::Register(registry, injectors);
    UIRegionRushOpenButtonInactiveStateWidget::Register(registry, injectors);
    UIRegionRushOpenButtonStartStateWidget::Register(registry, injectors);
    // This label and the four after it are declared together in UIRegionRushLabels.h. Their
    // Register calls bind fields by string, such as "positionText", so those strings must match
    // the names the templates use.
    UIRegionRushPositionInLeaderboardSetter::Register(registry, injectors);
    UIRegionRushPlayerLevelSetter::Register(registry, injectors);
    UIRegionRushStageNameSetter::Register(registry, injectors);
    UIRegionRushStageSetter::Register(registry, injectors);
    UIRegionRushTimer::Register(registry, injectors);
    // Its Register binds "closeButton"; the back button arrives through Construct instead.
    UIRegionRushCloseButtonWithBackButton::Register(registry, injectors);

    // Start popup and its parts.
    UIRegionRushStartPopup::Register(registry, injectors);
    UIRegionRushStartPopupCloseButtonWidget::Register(registry, injectors);
    UIRegionRushStartVisualWidget::Register(registry, injectors);
    UIRegionRushChestWidget::Register(registry, injectors);
    UIRegionRushMapWithBorderWidget::Register(registry, injectors);

    // Rules popup, the button for it and the route's parts.
    UIRegionRushRulesPopup::Register(registry, injectors);
    UIRegionRushOpenRulesButton::Register(registry, injectors);
    UIRegionRushProgressController::Register(registry, injectors);
    // This call and the next two pass only the registry, so these classes get no injectors to
    // register with. If one of them comes to need a service, both its Register signature and its
    // line here have to change.
    UIRegionRushRulesProgressLineController::Register(registry);
    UIRegionRushRulesProgressPointController::Register(registry);
    UIRegionRushRulesChestsController::Register(registry);
    UIRegionRushRulesChestAnimationController::Register(registry, injectors);
    // Registered with the components although its name lacks the UI prefix that the others carry.
    RegionRushRulesProgressData::Register(registry);

    // Leaderboard popup and its parts; the cars follow as a group of their own.
    UIRegionRushLeaderboardPopup::Register(registry, injectors);
    UIRegionRushControllerWidget::Register(registry, injectors);
    UIRegionRushLeaderboardCollectRewardsController::Register(registry);
    UIRegionRushLeaderboardCloseButtonWidget::Register(registry, injectors);
    UIRegionRushLeaderboardBackgroundWidget::Register(registry, injectors);
    UIRegionRushMapWidget::Register(registry, injectors);
    UIRegionRushLeaderboardRoad::Register(registry);
    UIRegionRushLeaderboardTrackWidget::Register(registry, injectors);
    UIRegionRushLeaderboardDescriptionWidget::Register(registry, injectors);
    UIRegionRushLeaderboardTooltipsFillerWidget::Register(registry, injectors);
    UIRegionRushLeaderboardRewardTooltipInvoker::Register(registry, injectors);
    UIRegionRushStaticLeaderboardUnit::Register(registry);
    UIRegionRushStaticLeaderboardWidget::Register(registry, injectors);

    // In the car group, only the entities controller and the animator widget are given the
    // injectors.
    UIRegionRushLeaderboardEntitiesController::Register(registry, injectors);
    UIRegionRushLeaderboardEntity::Register(registry);
    UIRegionRushLeaderboardEntityCarWidget::Register(registry);
    UIRegionRushLeaderboardEntityPositionWidget::Register(registry);
    UIRegionRushLeaderboardEntityStageWidget::Register(registry);
    UIRegionRushLeaderboardEntityColorWidget::Register(registry);
    UIRegionRushLeaderboardEntityFirstPlaceWidget::Register(registry);
    UIRegionRushLeaderboardEntityParticlesWidget::Register(registry);
    UIRegionRushLeaderboardEntityAnimatorWidget::Register(registry, injectors);

    UIRegionRushRaceIsOverPopup::Register(registry, injectors);
    // This class lives in the nested WinGame namespace, hence the qualifier.
    WinGame::UIRegionRushWinGameInformer::Register(registry, injectors);
}

}  // namespace brevok::RegionRush::UI
