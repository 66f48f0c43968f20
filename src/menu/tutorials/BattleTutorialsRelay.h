// The menu's tutorials as the battle sees them: relays TutorialSystem's starts and finishes by
// tutorial id, so battle systems (the fighters' pause during "ability_use", the hand hint) react
// to a running menu tutorial without knowing the tutorial library. Lives as long as the container
// that binds it. Main thread only.
#pragma once

#include "battle/movement/ITutorialSystem.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Tutorials {

class TutorialSystem;

class BattleTutorialsRelay final : public brevok::Gameplays::ITutorialSystem,
                                   public platform::di::IInitializable,
                                   public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<brevok::Gameplays::ITutorialSystem>;
    using Inject = platform::di::Inject<TutorialSystem&>;
    explicit BattleTutorialsRelay(TutorialSystem& tutorialSystem) : _tutorialSystem(tutorialSystem) {}
    BattleTutorialsRelay(const BattleTutorialsRelay&) = delete;
    BattleTutorialsRelay& operator=(const BattleTutorialsRelay&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    TutorialSystem& _tutorialSystem;
    platform::SubscriptionId _started = 0;
    platform::SubscriptionId _finished = 0;
};

}  // namespace Dravik::Tutorials
