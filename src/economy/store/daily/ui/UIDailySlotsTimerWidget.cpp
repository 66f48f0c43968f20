/*
 * Bridges the daily slots timer to its on-screen text: timeout changes are pushed into the text
 * widget, and an expiry starts the next run. Showing subscribes and loads, hiding or destroying
 * stops the timer and unsubscribes, and both go through StopListening.
 */
#include "economy/store/daily/ui/UIDailySlotsTimerWidget.h"

#include "economy/store/ui/UILocalizedTimerWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::Store {

void UIDailySlotsTimerWidget::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIDailySlotsTimerWidget>(registry, "UIDailySlotsTimerWidget")
        .Field("timerWidget", &UIDailySlotsTimerWidget::_timerWidget);
}

void UIDailySlotsTimerWidget::Construct(DailySlotsStoreGroupTimer& timer) {
    _timer = &timer;
}

void UIDailySlotsTimerWidget::InitializeTimer() {
    if (_timer == nullptr) {
        return;
    }
    // Dropping earlier subscriptions lets this run twice without a hide between, leaving one
    // handler per event. Subscribing before the load means that events raised during it are
    // already heard.
    StopListening();
    _timeoutChanged = _timer->TimeoutChanged.Subscribe([this](const app::DateTime& time) { SetTimerData(time); });
    _timeExpired = _timer->TimeExpired.Subscribe([this] { RunNewTimer(); });
    _timer->LoadTimer();
    if (!_timer->IsTimerActive()) {
        RunNewTimer();
    }
}

void UIDailySlotsTimerWidget::RunNewTimer() {
    if (_timer == nullptr) {
        return;
    }
    _timer->StartTimer();
    // Raised after StartTimer, so listeners find the timer already restarted.
    TimerRestarted.Invoke();
}

void UIDailySlotsTimerWidget::SetupBeforeHide() {
    if (_timer != nullptr) {
        _timer->StopTimer();
    }
    StopListening();
}

void UIDailySlotsTimerWidget::SetTimerData(const app::DateTime& time) {
    if (UILocalizedTimerWidget* widget = _timerWidget.Get()) {
        widget->SetData(time);
    }
}

void UIDailySlotsTimerWidget::StopListening() {
    if (_timer != nullptr) {
        _timer->TimeoutChanged.Unsubscribe(_timeoutChanged);
        _timer->TimeExpired.Unsubscribe(_timeExpired);
    }
    _timeoutChanged = 0;
    _timeExpired = 0;
}

}  // namespace brevok::Store
