/*
 * Works out the closed wheel's next reset from the current time, using the reset rule of
 * ExtraItemsService.
 */
#include "economy/minishop/MiniShopFeatureSeams.h"

#include "economy/store/ExtraItemsService.h"

namespace brevok::MiniShop {

app::DateTime ClosedMiniShopWheelTickets::NextResetTime() const {
    return Store::ExtraItemsService::ResetAt(app::DateTime::Now());
}

}  // namespace brevok::MiniShop
