// An animation state machine on a UI node, awaited by its named events: the animator asset
// "controller" plays into its node's "scale" (uniform) and "alpha" (the node's canvas group, when it
// has one) on scaled game time. It rests disabled, so it writes nothing until a wait enables it.
//
// WaitForCompletion enables the animator (which starts over in its default state), forgets the last
// event it received, and completes on the first frame at which the last received event equals the
// completion text; with disableOnCompletion the animator rests again afterwards. It ends with
// OperationCanceledError when its token is cancelled or the node is disabled or destroyed, since a
// frozen animator would never raise the event. Without an animator to play (the node never woke, or
// the asset is missing, logged at wake) it completes at once. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace platform {
class Animator;
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums::StickersPacksByLevel {

class AsyncAnimatorEventsPerformer final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    AsyncAnimatorEventsPerformer();
    ~AsyncAnimatorEventsPerformer() override;

    platform::Task<void> WaitForCompletion(std::string completion, bool disableOnCompletion,
                                           platform::CancellationToken token = {});

    // Null before the node first wakes.
    [[nodiscard]] platform::Animator* Animator() const { return _animator.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    std::string _controller;
    std::unique_ptr<platform::Animator> _animator;
    bool _hasClips = false;
    std::string _lastEvent;
    platform::SubscriptionId _eventSubscription = 0;
    // Cancelled when the node is disabled (renewed when it is enabled again) or destroyed.
    platform::CancellationTokenSource _activeLifetime;
};

}  // namespace brevok::App::Albums::StickersPacksByLevel
