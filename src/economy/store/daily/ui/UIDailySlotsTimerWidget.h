// The countdown to the daily slots' next renewal. Shown, it loads the saved renewal moment and,
// when that has passed (or none was saved), starts a new one at once; at the moment it starts the
// next. Each start raises TimerRestarted, on which the group renews its slots. Fields:
// "timerWidget" (a UILocalizedTimerWidget). Main thread only.
#pragma once

#include "app/time/DateTime.h"
#include "economy/store/daily/DailySlotsStoreGroupTimer.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Store {

class UILocalizedTimerWidget;

class UIDailySlotsTimerWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(DailySlotsStoreGroupTimer& timer);

    // Listens to the timer and loads it; a renewal that is due runs at once.
    void InitializeTimer();
    // Starts the timer to the coming midnight and raises TimerRestarted.
    void RunNewTimer();
    void SetupBeforeShow() { InitializeTimer(); }
    // Stops the timer and stops listening.
    void SetupBeforeHide();
    void SetTimerData(const app::DateTime& time);

    platform::Event<> TimerRestarted;

protected:
    void OnDestroy() override { SetupBeforeHide(); }

private:
    void StopListening();

    platform::Ref<UILocalizedTimerWidget> _timerWidget;
    DailySlotsStoreGroupTimer* _timer = nullptr;
    platform::SubscriptionId _timeoutChanged = 0;
    platform::SubscriptionId _timeExpired = 0;
};

}  // namespace brevok::Store
