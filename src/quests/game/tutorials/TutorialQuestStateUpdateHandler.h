// Ends a "quest_collected" step (letter case ignored) when the quest its parameter names (exactly)
// becomes COLLECTED. Main thread only.
#pragma once

#include <string_view>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Tutorials {
class TutorialStepSystem;
}
namespace Dravik::Quests {
class QuestWrapper;
class QuestsStateUpdater;
}  // namespace Dravik::Quests

namespace brevok::App::Tutorials {

// Driven by its lifecycle hooks: nothing is heard before Initialize, and Dispose drops the
// subscription again.
class TutorialQuestStateUpdateHandler final : public platform::di::IInitializable,
                                              public platform::di::IDisposable {
public:
    struct TriggerKeys {
        // This text is the contract with the tutorial data: a step that should end on a collected
        // quest has to carry this key, so changing it here means changing those steps too.
        static constexpr std::string_view QUEST_COLLECTED = "quest_collected";
    };

    using Inject = platform::di::Inject<Dravik::Quests::QuestsStateUpdater&, Dravik::Tutorials::TutorialStepSystem&>;
    // Both arguments are kept as references, so the updater and the step system must outlive the
    // handler.
    TutorialQuestStateUpdateHandler(Dravik::Quests::QuestsStateUpdater& states,
                                    Dravik::Tutorials::TutorialStepSystem& steps)
        : _questsStateUpdater(states), _tutorialStepSystem(steps) {}
    // Copying is disabled because the subscribed lambda holds this object's address, which a copy
    // would not share.
    TutorialQuestStateUpdateHandler(const TutorialQuestStateUpdateHandler&) = delete;
    TutorialQuestStateUpdateHandler& operator=(const TutorialQuestStateUpdateHandler&) = delete;

    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    void OnQuestStateChanged(const Dravik::Quests::QuestWrapper& quest);

    Dravik::Quests::QuestsStateUpdater& _questsStateUpdater;
    Dravik::Tutorials::TutorialStepSystem& _tutorialStepSystem;
    // Filled by Initialize and emptied by Dispose.
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::App::Tutorials
