// Plays "collect_stars" once, at full volume, each time a quest turns COLLECTED.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Quests {
class QuestsStateUpdater;
}

namespace brevok::Quests {

// Silent until Initialize subscribes it to the quest states; Dispose ends that.
class QuestsAudioController final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr const char* CollectSound = "collect_stars";

    using Interfaces = platform::di::Interfaces<platform::di::IInitializable, platform::di::IDisposable>;
    using Inject = platform::di::Inject<Dravik::Quests::QuestsStateUpdater&>;
    explicit QuestsAudioController(Dravik::Quests::QuestsStateUpdater& states) : _states(states) {}
    QuestsAudioController(const QuestsAudioController&) = delete;
    QuestsAudioController& operator=(const QuestsAudioController&) = delete;

    // Adds a handler without clearing earlier ones, so call it once before each Dispose; a second
    // handler would play the sound twice.
    void Initialize() override;
    void Dispose() override { _subscriptions.Clear(); }

private:
    // Not owned; it has to outlive the controller.
    Dravik::Quests::QuestsStateUpdater& _states;
    // Filled by Initialize and emptied by Dispose.
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Quests
