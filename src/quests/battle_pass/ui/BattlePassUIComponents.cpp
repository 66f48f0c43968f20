/*
 * Makes the battle pass components known to the scene by calling each class's own static Register
 * with the same registry and injectors. The Register functions of the rows, the rail and the
 * markers tie a class to its type name and its member fields to the names a template uses, so this
 * function needs to know no field. It keeps no state of its own and makes no component.
 */
#include "quests/battle_pass/ui/BattlePassUIComponents.h"

#include "platform/di/ComponentInjectors.h"
#include "quests/battle_pass/panel/UIBattlePassMenuPanel.h"
#include "quests/battle_pass/panel/UIBattlePassQuestStars.h"
#include "quests/battle_pass/purchase_views/UIBattlePassBuyLevelWidget.h"
#include "quests/battle_pass/purchase_views/UIBattlePassLevelPurchasePopup.h"
#include "quests/battle_pass/purchase_views/UIBattlePassPremiumButtonWidget.h"
#include "quests/battle_pass/ui/UIBattlePassGlobalProgressbar.h"
#include "quests/battle_pass/ui/UIBattlePassLevelCell.h"
#include "quests/battle_pass/ui/UIBattlePassPopup.h"
#include "quests/battle_pass/ui/UIBattlePassScrollView.h"
#include "quests/battle_pass/ui/UIBattlePassWidgets.h"

namespace brevok::BattlePass {

// A new battle pass component needs its include above and a line here; its Register does nothing
// until it is called. Classes that refer to each other are registered one by one:
// UIBattlePassLevelCell points to UIBattlePassTrackCell, which points to UIBattlePassTrackContent,
// and registering the row does not register the other two.
void RegisterBattlePassUIComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    UIBattlePassPopup::Register(registry, injectors);
    UIBattlePassScrollView::Register(registry, injectors);
    UIBattlePassScrollLayout::Register(registry, injectors);
    UIBattlePassLevelCell::Register(registry, injectors);
    UIBattlePassTrackCell::Register(registry, injectors);
    UIBattlePassTrackContent::Register(registry, injectors);
    UIBattlePassGlobalProgressbar::Register(registry, injectors);
    UIBattlePassProgressRail::Register(registry, injectors);
    UIBattlePassLevelMarkers::Register(registry, injectors);
    UIBattlePassLevelMarker::Register(registry, injectors);
    UIBattlePassClaimAllButtonWidget::Register(registry, injectors);
    UIBattlePassProgressbarWidget::Register(registry, injectors);
    UIBattlePassSeasonNameWidget::Register(registry, injectors);
    UIBattlePassSeasonNumberWidget::Register(registry, injectors);
    UIBattlePassTimerWidget::Register(registry, injectors);
    UIBattlePassTrackHeadersWidget::Register(registry, injectors);
    UIBattlePassEndlessRewardWidget::Register(registry, injectors);
    UIBattlePassPremiumButtonWidget::Register(registry, injectors);
    UIBattlePassBuyLevelWidget::Register(registry, injectors);
    UIBattlePassLockedContentFadeWidget::Register(registry, injectors);
    UIBattlePassLevelPurchasePopup::Register(registry, injectors);
    UIBattlePassMenuPanel::Register(registry, injectors);
    UIBattlePassNotificationWidget::Register(registry, injectors);
    UIBattlePassMenuProgressWidget::Register(registry, injectors);
    UIBattlePassQuestStarsPlayer::Register(registry, injectors);
    UIBattlePassQuestStarsEndpoint::Register(registry, injectors);
}

}  // namespace brevok::BattlePass
