// What a card needs of a reward button (pay by a rewarded ad or one skip currency): its shown
// state, the item its ad analytics name, and the paid reward. The game's reward button sits on the
// same node; an adapter component registered as "UIInventoryRewardButton" answers for it.
#pragma once

#include <string>

#include "app/types/ECostType.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace brevok::Inventory {

class IInventoryRewardButton : public platform::Component {
public:
    // Shows the button's active or inactive elements (unless the button has locked its state).
    virtual void ChangeState(bool active) = 0;
    // The item type and id the button's ad placement reports.
    virtual void SetItemData(std::string itemType, std::string itemId) = 0;

    // The reward was paid for (cost kind, cost): the owner grants it.
    platform::Event<app::ECostType, int> RewardRequested;
};

}  // namespace brevok::Inventory
