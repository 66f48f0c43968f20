/*
 * Registers the daily slots' five component types by calling each type's own static Register on
 * the one shared registry.
 */
#include "economy/store/daily/ui/DailySlotsUiComponents.h"

#include "economy/store/daily/ui/UIDailySlotConsumableRewardWidget.h"
#include "economy/store/daily/ui/UIDailySlotStoreItem.h"
#include "economy/store/daily/ui/UIDailySlotsGroupView.h"
#include "economy/store/daily/ui/UIDailySlotsRefreshWidget.h"
#include "economy/store/daily/ui/UIDailySlotsTimerWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::Store {

void RegisterDailySlotsUiComponents(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    UIDailySlotsGroupView::Register(registry, injectors);
    // The slot item takes no injectors because it has no Construct: the group view hands it its
    // config and reward through Setup.
    UIDailySlotStoreItem::Register(registry);
    UIDailySlotConsumableRewardWidget::Register(registry, injectors);
    UIDailySlotsTimerWidget::Register(registry, injectors);
    UIDailySlotsRefreshWidget::Register(registry, injectors);
}

}  // namespace brevok::Store
