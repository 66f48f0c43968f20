// Ends a running tutorial's "bonus_selected" step when the player picks the kind its parameter
// names (the member name, compared exactly). Main thread only.
#pragma once

#include <string_view>

#include "battle/rewards/EBonusType.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Tutorials {
class TutorialStepSystem;
}
namespace brevok::Bonuses {
class PreBattleBonusesService;
}

namespace brevok::Bonuses::Tutorials {

// Sits between two systems that need not know each other: it hears picks from
// PreBattleBonusesService and advances TutorialStepSystem. It keeps no tutorial state, so each
// pick is judged against the step current at that moment.
class TutorialBonusSelectHandler final : public platform::di::IInitializable,
                                         public platform::di::IDisposable {
public:
    // Must equal the end trigger id written in the tutorial steps; a mismatch means picks are
    // ignored.
    static constexpr std::string_view BonusSelectedTrigger = "bonus_selected";

    using Inject = platform::di::Inject<PreBattleBonusesService&, Dravik::Tutorials::TutorialStepSystem&>;
    TutorialBonusSelectHandler(PreBattleBonusesService& preBattleBonusesService,
                               Dravik::Tutorials::TutorialStepSystem& tutorialStepSystem)
        : _preBattleBonusesService(preBattleBonusesService), _tutorialStepSystem(tutorialStepSystem) {}

    void Initialize() override;
    // Ends the subscription, whose callback holds this; it must run before the handler is
    // destroyed.
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnSelected(EBonusType type);

    // Held by reference, so both services must outlive the handler.
    PreBattleBonusesService& _preBattleBonusesService;
    Dravik::Tutorials::TutorialStepSystem& _tutorialStepSystem;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Bonuses::Tutorials
