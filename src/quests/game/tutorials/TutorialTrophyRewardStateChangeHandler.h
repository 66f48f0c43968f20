// Ends a "trophy_reward_collected" step (letter case ignored) when the trophy-road reward its
// parameter names (exactly) becomes CLAIMED. Main thread only.
#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Tutorials {
class TutorialStepSystem;
}
namespace Dravik::Quests::TrophyRoad {
class TrophyRoadRewardWrapper;
class TrophyRoadRewardEntityStateUpdater;
}  // namespace Dravik::Quests::TrophyRoad

namespace brevok::App::Tutorials {

// The trophy-road counterpart of the quest handler, with the same lifecycle: subscribe in
// Initialize, react in the private callback, unsubscribe in Dispose. It keeps no record of earlier
// claims, so a reward claimed before Initialize does not reach it.
class TutorialTrophyRewardStateChangeHandler final : public platform::di::IInitializable,
                                                     public platform::di::IDisposable {
public:
    struct TriggerKeys {
        // Tutorial steps refer to this trigger by its text, so the constant and the step data have
        // to change together.
        static constexpr std::string_view TROPHY_REWARD_COLLECTED = "trophy_reward_collected";
    };

    using Inject = platform::di::Inject<Dravik::Quests::TrophyRoad::TrophyRoadRewardEntityStateUpdater&,
                                        Dravik::Tutorials::TutorialStepSystem&>;
    // Stores references only and subscribes to nothing yet. Both objects must live at least as
    // long as the handler.
    TutorialTrophyRewardStateChangeHandler(Dravik::Quests::TrophyRoad::TrophyRoadRewardEntityStateUpdater& states,
                                           Dravik::Tutorials::TutorialStepSystem& steps)
        : _trophyRoadRewardEntityStateUpdater(states), _tutorialStepSystem(steps) {}
    // The callback captures this, so the handler has to keep its identity and cannot be copied.
    TutorialTrophyRewardStateChangeHandler(const TutorialTrophyRewardStateChangeHandler&) = delete;
    TutorialTrophyRewardStateChangeHandler& operator=(const TutorialTrophyRewardStateChangeHandler&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnRewardStateChanged(const Dravik::Quests::TrophyRoad::TrophyRoadRewardWrapper& reward);

    Dravik::Quests::TrophyRoad::TrophyRoadRewardEntityStateUpdater& _trophyRoadRewardEntityStateUpdater;
    Dravik::Tutorials::TutorialStepSystem& _tutorialStepSystem;
    // Owns the link to the reward event; Dispose clears it so that later changes no longer call
    // back.
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::App::Tutorials
