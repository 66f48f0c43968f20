// A development button on the main menu, for runs that no hand plays (headless or scripted): each
// press grants a small sample batch (Soft and Hard, and fragments of the template's skin when it
// exists) through the rewards collector and shows it in the rewards popup with the gift box and
// the double offer, whose payment grants the extra currency. Without the RewardsDevButtons marker
// bound the button's object switches itself off. Parts: a Button on the same object. Field
// "fragmentsSkin" (a skin id).
#pragma once

#include <string>
#include <vector>

#include "battle/rewards/RewardEntityData.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Inject.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
}

namespace project::Rewards {

class IRewardsViewController;
class ISkinRewardsReceiver;
class RewardsCollector;

// Bound only in development runs that no hand can play.
class RewardsDevButtons final {
public:
    using Inject = platform::di::Inject<>;
};

class UIRewardsDevButton final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(RewardsCollector& collector, IRewardsViewController& rewardsView,
                   ISkinRewardsReceiver& skins, RewardsDevButtons* enabled);

    // The batch one press grants.
    [[nodiscard]] std::vector<RewardEntityData> SampleRewards() const;

protected:
    void OnDestroy() override;

private:
    void OnClicked();

    std::string _fragmentsSkin = "fighter_ranger";
    RewardsCollector* _collector = nullptr;
    IRewardsViewController* _rewardsView = nullptr;
    ISkinRewardsReceiver* _skins = nullptr;
    platform::Ref<platform::Button> _button;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace project::Rewards
