/*
 * Gathers the registration of the gold rush's scene components into one call, so set-up code need
 * not know the single classes.
 */
#include "battle_rules/objectives/gold_rush/GoldRushComponents.h"

#include "battle_rules/objectives/gold_rush/GoldMineView.h"
#include "battle_rules/objectives/gold_rush/UIGoldRushObjectiveWidget.h"
#include "battle_rules/objectives/gold_rush/UIGoldRushObjectiveWidgetController.h"
#include "battle_rules/objectives/gold_rush/UIGoldRushPlayerScoreItem.h"

namespace brevok::Gameplays::CombatObjectives {

void RegisterGoldRushComponents(platform::ComponentRegistry& registry,
                                platform::di::ComponentInjectors& injectors) {
    GoldMineView::Register(registry, injectors);
    UIGoldRushObjectiveWidgetController::Register(registry, injectors);
    UIGoldRushObjectiveWidget::Register(registry, injectors);
    // Takes no injectors, unlike the three above: the row is only registered for templates and
    // gets nothing injected.
    UIGoldRushPlayerScoreItem::Register(registry);
}

}  // namespace brevok::Gameplays::CombatObjectives
