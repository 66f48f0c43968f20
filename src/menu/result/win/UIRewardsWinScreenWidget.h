// The won stage's reward cards: made anew on each show (no effects while they appear) and asked to
// fly their rewards to the counters once the screen's animation has finished. The card factory is
// on the same object.
#pragma once

#include <vector>

#include "menu/result/win/UIBaseWinScreenWidget.h"
#include "platform/scene/ComponentRegistry.h"

namespace project::Rewards {
class BaseUIRewardEntity;
}

namespace brevok::Menu {

class UIRewardsWinScreenWidget final : public UIBaseWinScreenWidget {
public:
    static void Register(platform::ComponentRegistry& registry);

    void OnShowStarted(IWinScreenController& controller) override;
    void OnHideStarted() override;
    [[nodiscard]] const std::vector<project::Rewards::BaseUIRewardEntity*>& Cards() const {
        return _uiRewards;
    }

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();

    std::vector<project::Rewards::BaseUIRewardEntity*> _uiRewards;
    platform::SubscriptionId _finished = 0;
    bool _subscribed = false;
};

}  // namespace brevok::Menu
