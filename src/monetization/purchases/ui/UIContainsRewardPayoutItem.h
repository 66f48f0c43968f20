// A payout line that only shows whether its payout is there: "container" (optional, else the line's
// own object) is shown while it holds a payout and hidden when reset. Fields: those of
// UIBaseRewardPayoutItem and "container".
#pragma once

#include "monetization/purchases/ui/UIBaseRewardPayoutItem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

namespace Quenby::Purchases::UI {

class UIContainsRewardPayoutItem final : public UIBaseRewardPayoutItem {
public:
    static void Register(platform::ComponentRegistry& registry);

    void ResetPayoutData() override { Target().SetActive(false); }
    void SetPayoutData(const ProductPayoutData&) override { Target().SetActive(true); }

private:
    platform::GameObject& Target() {
        platform::GameObject* container = _container.Get();
        return container != nullptr ? *container : GetGameObject();
    }

    platform::Ref<platform::GameObject> _container;
};

}  // namespace Quenby::Purchases::UI
