// Ends an "idle_reward_claimed" step (letter case ignored) when an idle earning reward is claimed;
// an instant-earning claim never does. Main thread only.
#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Tutorials {
class TutorialStepSystem;
}
namespace brevok::IdleEarning {
class IdleEarningRewardsService;
}

namespace brevok::App::Tutorials {

// Links the claim event to the step system between Initialize and Dispose; claims outside that
// span have no effect on a step.
class TutorialIdleEarningRewardClaimHandler final : public platform::di::IInitializable,
                                                    public platform::di::IDisposable {
public:
    // The key is matched against tutorial data, so changing the text requires changing the steps
    // that use it.
    struct TriggerKeys {
        static constexpr std::string_view IDLE_REWARD_CLAIMED = "idle_reward_claimed";
    };

    using Inject = platform::di::Inject<IdleEarning::IdleEarningRewardsService&, Dravik::Tutorials::TutorialStepSystem&>;
    TutorialIdleEarningRewardClaimHandler(IdleEarning::IdleEarningRewardsService& rewards,
                                          Dravik::Tutorials::TutorialStepSystem& steps)
        : _idleEarningRewardsService(rewards), _tutorialStepSystem(steps) {}
    // Copying is ruled out because the event handler captures this: a copy would share the
    // subscription bag's duty without being the object called.
    TutorialIdleEarningRewardClaimHandler(const TutorialIdleEarningRewardClaimHandler&) = delete;
    TutorialIdleEarningRewardClaimHandler& operator=(const TutorialIdleEarningRewardClaimHandler&) = delete;

    // Call once per Dispose; a second call would add a second handler for the same event.
    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnRewardClaimed(bool isInstant);

    // Both references are borrowed and must outlive the handler.
    IdleEarning::IdleEarningRewardsService& _idleEarningRewardsService;
    Dravik::Tutorials::TutorialStepSystem& _tutorialStepSystem;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::App::Tutorials
