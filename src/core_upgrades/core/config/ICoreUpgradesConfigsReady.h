// Whether the start-up has finished what core upgrades read at start: the remote values, the balance
// sheets and whether rewarded ads are configured. The feature's start work (levelling, the gate's
// subscriptions, the ads-mode choice) waits for it; unbound means ready at once. Ready is raised
// once, on the main thread.
#pragma once

#include <functional>

#include "platform/core/Event.h"

namespace brevok::CoreUpgrades {

class ICoreUpgradesConfigsReady {
public:
    virtual ~ICoreUpgradesConfigsReady() = default;
    [[nodiscard]] virtual bool IsReady() const = 0;
    platform::Event<> Ready;
};

// Runs a start step once the configs are ready: at once when they are (or nothing says otherwise),
// else when Ready is raised. Cancel drops a step that has not run.
class CoreUpgradesStartStep {
public:
    CoreUpgradesStartStep() = default;
    CoreUpgradesStartStep(const CoreUpgradesStartStep&) = delete;
    CoreUpgradesStartStep& operator=(const CoreUpgradesStartStep&) = delete;
    ~CoreUpgradesStartStep() { Cancel(); }

    void RunWhenReady(ICoreUpgradesConfigsReady* ready, std::function<void()> step) {
        Cancel();
        if (ready == nullptr || ready->IsReady()) {
            step();
            return;
        }
        _ready = ready;
        _subscription = ready->Ready.Subscribe([this, step = std::move(step)] {
            Cancel();
            step();
        });
    }
    void Cancel() {
        if (_ready != nullptr) {
            _ready->Ready.Unsubscribe(_subscription);
            _ready = nullptr;
        }
    }

private:
    ICoreUpgradesConfigsReady* _ready = nullptr;
    platform::SubscriptionId _subscription = 0;
};

}  // namespace brevok::CoreUpgrades
