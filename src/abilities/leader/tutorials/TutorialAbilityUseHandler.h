// Ends a step whose trigger is "ability_requested" (letter case ignored) when the player requests
// a leader ability; bots' requests never do. Main thread only.
#pragma once

#include <string_view>

#include "app/types/ESkillType.h"
#include "app/types/PlayerType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Tutorials {
class TutorialStepSystem;
}
namespace brevok::Abilities {
class LeaderAbilityService;
}

namespace brevok::App::Tutorials {

// Does nothing until Initialize subscribes it; from then until Dispose the service's event can
// call back into this object.
class TutorialAbilityUseHandler final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    struct TriggerKeys {
        static constexpr std::string_view ABILITY_REQUESTED = "ability_requested";
    };

    using Inject = platform::di::Inject<Abilities::LeaderAbilityService&, Dravik::Tutorials::TutorialStepSystem&>;
    TutorialAbilityUseHandler(Abilities::LeaderAbilityService& abilities, Dravik::Tutorials::TutorialStepSystem& steps)
        : _leaderAbilityService(abilities), _tutorialStepSystem(steps) {}
    // The subscription's callback holds this object's address, so a copy would own no valid
    // callback of its own; the handler stays where it was built.
    TutorialAbilityUseHandler(const TutorialAbilityUseHandler&) = delete;
    TutorialAbilityUseHandler& operator=(const TutorialAbilityUseHandler&) = delete;

    void Initialize() override;
    // Ends the subscription, and has to run while the handler and the service still exist.
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnAbilityRequested(app::PlayerType owner);

    // Both references are borrowed, not owned, and must stay valid for as long as requests can
    // arrive.
    Abilities::LeaderAbilityService& _leaderAbilityService;
    Dravik::Tutorials::TutorialStepSystem& _tutorialStepSystem;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::App::Tutorials
