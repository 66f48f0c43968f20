// Ends a debut step when its bot is attacked: fighters sent by another owner towards one of the
// bot's buildings, or a hostile fighter reaching one. Inactive (its token the step's own) when the
// step does not abort on attacks. Subscribes before the step's own waits, so it sees an event first.
#pragma once

#include <optional>

#include "app/types/PlayerType.h"
#include "platform/async/CancellationRegistration.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {
class BuildingsEventsBus;
}

namespace brevok::Bots {

class DebutStepAttackAbortScope {
public:
    DebutStepAttackAbortScope(bool abortWhenAttacked, Gameplays::BuildingsEventsBus& buildingsEvents,
                              app::PlayerType owner, platform::CancellationToken token);
    ~DebutStepAttackAbortScope() { Dispose(); }
    DebutStepAttackAbortScope(const DebutStepAttackAbortScope&) = delete;
    DebutStepAttackAbortScope& operator=(const DebutStepAttackAbortScope&) = delete;

    // The token the step must use.
    [[nodiscard]] const platform::CancellationToken& Token() const { return _token; }
    void Dispose();

private:
    void Unsubscribe();

    Gameplays::BuildingsEventsBus& _buildingsEvents;
    app::PlayerType _owner;
    std::optional<platform::CancellationTokenSource> _attackAbortCts;
    std::optional<platform::CancellationTokenSource> _linkedCts;
    bool _isActive = false;
    platform::CancellationToken _token;
    platform::SubscriptionId _sent = 0;
    platform::SubscriptionId _attacked = 0;
    // Drops the subscriptions as soon as the step's bot stops: the step's frame may outlive the bus.
    platform::CancellationRegistration _stopped;
};

}  // namespace brevok::Bots
