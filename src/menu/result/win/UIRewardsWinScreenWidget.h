// The won stage's reward cards: made anew on each show (no effects while they appear) and asked to
// fly their rewards to the counters once the screen's animation has finished. The card factory is
// on the same object.
#pragma once

#include <vector>

#include "menu/result/win/UIBaseWinScreenWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {
class Component;
}

namespace brevok::Menu {

class IMenuRewardCards;

class UIRewardsWinScreenWidget final : public UIBaseWinScreenWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(IMenuRewardCards& cards) { _cards = &cards; }

    void OnShowStarted(IWinScreenController& controller) override;
    void OnHideStarted() override;
    [[nodiscard]] const std::vector<platform::Component*>& Cards() const { return _uiRewards; }

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();

    IMenuRewardCards* _cards = nullptr;
    std::vector<platform::Component*> _uiRewards;
    platform::SubscriptionId _finished = 0;
    bool _subscribed = false;
};

}  // namespace brevok::Menu
