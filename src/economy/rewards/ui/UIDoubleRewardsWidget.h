// The offer to double the shown rewards: a reward button (pay with an ad or a skip token) inside a
// container that the popup shows after the last card. Once paid, the container hides, the show's
// Requested is called with the way the player paid (the caller grants the extra amounts) and the
// cards count up to twice their amounts and fly again. A failed or cancelled payment unlocks the
// button and the offer stays. While a payment runs the widget says so (PayingChanged), so that the
// popup is not closed under an ad that would pay for nothing. Parts: "container" (a View), "container/button"
// (the reward button).
#pragma once

#include <vector>

#include "economy/rewards/RewardsViewData.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace brevok::Menu {
class UICommonGetRewardByAdWithSkipitsButtonWidget;
}
namespace platform {
class View;
}

namespace project::Rewards {

class BaseUIRewardEntity;
class UIRewardFactory;

class UIDoubleRewardsWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct();

    // Keeps the data, the factory and the popup's card list (which must outlive the widget's use),
    // hides the container at once and gives the button the show's placement and item.
    void Init(const DoubleRewardsData& data, UIRewardFactory& factory,
              std::vector<BaseUIRewardEntity*>& cards);
    void Show(bool animated);
    void Hide();
    [[nodiscard]] bool IsAvailable() const { return _doubleRewardsData.IsEnabled; }
    // From the tap until the ad or the skip token has paid or failed.
    [[nodiscard]] bool IsPaying() const { return _isPaying; }
    [[nodiscard]] brevok::Menu::UICommonGetRewardByAdWithSkipitsButtonWidget* Button() const {
        return _button.Get();
    }
    [[nodiscard]] platform::View* Container() const { return _container.Get(); }

    // Raised with true when a payment starts and with false when it ends.
    platform::Event<bool> PayingChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnRewardPreparationStarted();
    void OnRewardIssued(bool success);
    void OnRewardRequested();

    platform::Ref<brevok::Menu::UICommonGetRewardByAdWithSkipitsButtonWidget> _button;
    platform::Ref<platform::View> _container;
    DoubleRewardsData _doubleRewardsData;
    UIRewardFactory* _factory = nullptr;
    std::vector<BaseUIRewardEntity*>* _cards = nullptr;
    platform::SubscriptionId _preparationStarted = 0;
    platform::SubscriptionId _issued = 0;
    platform::SubscriptionId _requested = 0;
    bool _listening = false;
    bool _isPaying = false;
};

}  // namespace project::Rewards
