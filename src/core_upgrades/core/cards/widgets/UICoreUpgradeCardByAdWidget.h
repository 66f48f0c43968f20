// A card's upgrade-for-an-ad button: it hangs on a get-reward button, which pays with a rewarded
// ad, one skip currency or for free, and asks for the card's upgrade with the cost kind and cost
// that button reports once its payment succeeded (ADS 1, SKIPIT 1 or FREE 0). A failed or
// abandoned payment asks for nothing. Field: "rewardButton".
#pragma once

#include "core_upgrades/core/cards/widgets/BaseUICoreUpgradeCardWidget.h"
#include "platform/scene/Ref.h"

namespace brevok::Menu {
class UIBaseGetRewardButtonWidget;
}

namespace brevok::CoreUpgrades::Widgets {

class UICoreUpgradeCardByAdWidget final : public BaseUICoreUpgradeCardWidget {
public:
    // What the reward button's RewardRequested does.
    void OnRewardRequested(app::ECostType costType, int cost);

    platform::Ref<Menu::UIBaseGetRewardButtonWidget> _rewardButton;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::SubscriptionId _rewardRequested = 0;
};

}  // namespace brevok::CoreUpgrades::Widgets
