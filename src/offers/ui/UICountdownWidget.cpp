/*
 * Feeds the timer an end time that can only move earlier during one showing. OnShowStarted reads
 * the end and the duration, ApplyEnd clamps and passes the result on, and Update repeats this when
 * the clock calls for an earlier end.
 */
#include "offers/ui/UICountdownWidget.h"

#include "app/info/IDateTimeProvider.h"
#include "economy/store/ui/UILocalizedTimerWidget.h"
#include "offers/core/OfferDefinition.h"
#include "offers/core/OfferDefinitionsCollection.h"
#include "offers/system/OfferScheduleProvider.h"

namespace brevok::OfferSystem::UI {

void UICountdownWidget::Register(platform::ComponentRegistry& registry,
                                 platform::di::ComponentInjectors& injectors) {
    injectors.Register<UICountdownWidget>(registry, "UICountdownWidget")
        .Field("timerWidget", &UICountdownWidget::_timerWidget);
}

void UICountdownWidget::Construct(Dravik::AppInfo::IDateTimeProvider& clock,
                                  OfferDefinitionsCollection& definitions) {
    _clock = &clock;
    _definitions = &definitions;
}

void UICountdownWidget::OnShowStarted() {
    _end = OfferModel().DurationEndTime();
    // -1 means no limit. It is reset on each show and stays when the definition is not found.
    _durationMinutes = -1;
    if (_definitions != nullptr) {
        if (const OfferDefinition* definition = _definitions->GetById(OfferModel().Id())) {
            const auto& lifecycle = definition->Config().LifecycleConfig();
            if (lifecycle.IsDurationEnabled() && !lifecycle.IsInfiniteDuration()) {
                _durationMinutes = lifecycle.Duration();
            }
        }
    }
    _isCounting = true;
    ApplyEnd();
}

void UICountdownWidget::Update() {
    // While time runs forward, now plus duration only grows, so the timer is not set again every
    // frame.
    if (_isCounting && _durationMinutes >= 0 && _clock != nullptr &&
        ClampedEnd(_end, _clock->Now(), _durationMinutes) < _end) {
        ApplyEnd();
    }
}

void UICountdownWidget::ApplyEnd() {
    if (_clock != nullptr) {
        // The clamped end replaces the old one, so moving the clock forward again does not bring
        // it back.
        _end = ClampedEnd(_end, _clock->Now(), _durationMinutes);
    }
    if (Store::UILocalizedTimerWidget* timer = _timerWidget.Get()) {
        timer->SetData(_end);
    }
}

app::DateTime UICountdownWidget::ClampedEnd(const app::DateTime& end, const app::DateTime& now,
                                            long long durationMinutes) {
    if (durationMinutes < 0) {
        return end;
    }
    // With end 12:00 and 60 minutes, 11:30 gives 12:30 and keeps 12:00; a clock set back to 10:00
    // gives 11:00.
    const app::DateTime latest = OfferScheduleProvider::AddMinutes(now, durationMinutes);
    return latest < end ? latest : end;
}

}  // namespace brevok::OfferSystem::UI
