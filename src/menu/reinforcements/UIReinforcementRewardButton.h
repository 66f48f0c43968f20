// The reinforcement popup's reward button, paid for with a rewarded ad: a click (unless blocked or an
// ad is already on) raises RewardPreparationStarted and asks the ads; a granted ad raises
// RewardRequested and then RewardIssued(true), a failed, refused or unavailable one RewardIssued(false).
// Lives beside a Button. Template field: placement.
#pragma once

#include <memory>
#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Menu {

class IReinforcementRewardedAds;

class UIReinforcementRewardButton final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(IReinforcementRewardedAds& ads);

    // A blocked button ignores clicks.
    void SetClickBlocked(bool blocked) { _isClickBlocked = blocked; }
    [[nodiscard]] bool IsClickBlocked() const { return _isClickBlocked; }
    [[nodiscard]] const std::string& Placement() const { return _placement; }
    // What a click does.
    void RequestReward();

    platform::Event<> RewardPreparationStarted;
    platform::Event<> RewardRequested;
    platform::Event<bool> RewardIssued;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAdEnded(bool success);

    std::string _placement = "reinforcement";
    IReinforcementRewardedAds* _ads = nullptr;
    platform::Ref<platform::Button> _button;
    platform::SubscriptionId _clicked = 0;
    bool _isClickBlocked = false;
    bool _isRequesting = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace brevok::Menu
