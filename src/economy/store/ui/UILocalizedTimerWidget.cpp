/*
 * Update and SetData both lead to UpdateTimer, which measures the time left, asks CountdownSpan
 * whether a rewrite is due and passes the span on to WriteText. The seconds of the last accepted
 * span are kept between calls, so most of the work is skipped while the shown numbers still hold.
 * Construct has to supply the clock first; until then UpdateTimer returns without touching the
 * text.
 */
#include "economy/store/ui/UILocalizedTimerWidget.h"

#include <string>

#include "app/info/IDateTimeProvider.h"
#include "economy/store/ui/CountdownSpan.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace brevok::Store {

void UILocalizedTimerWidget::Register(platform::ComponentRegistry& registry,
                                      platform::di::ComponentInjectors& injectors) {
    injectors.Register<UILocalizedTimerWidget>(registry, "UILocalizedTimerWidget")
        .Field("localizeComponent", &UILocalizedTimerWidget::_localizeComponent)
        .Field("timerMinutesSecondsLocalizedString",
               &UILocalizedTimerWidget::_timerMinutesSecondsLocalizedString)
        .Field("timerHoursMinutesLocalizedString", &UILocalizedTimerWidget::_timerHoursMinutesLocalizedString)
        .Field("timerDaysHoursLocalizedString", &UILocalizedTimerWidget::_timerDaysHoursLocalizedString);
}

void UILocalizedTimerWidget::Construct(Dravik::AppInfo::IDateTimeProvider& clock) {
    _clock = &clock;
}

void UILocalizedTimerWidget::Awake() {
    platform::Text* text = _localizeComponent.Get();
    if (text == nullptr) {
        return;
    }
    // A screen may have set the end moment before the widget woke; its values stay.
    for (std::string_view name : {DAYS, HOURS, MINUTES, SECONDS}) {
        bool present = false;
        for (const auto& [existing, value] : text->Parameters()) {
            present = present || existing == name;
        }
        if (!present) {
            text->SetParameter(name, std::string());
        }
    }
}

// Forces the update, so a new end moment need not wait for the next due second. Before Construct
// the moment is only stored, and a later Update picks it up.
void UILocalizedTimerWidget::SetData(const app::DateTime& time) {
    _time = time;
    UpdateTimer(true);
}

void UILocalizedTimerWidget::Update() {
    UpdateTimer(false);
}

void UILocalizedTimerWidget::UpdateTimer(bool forced) {
    if (_clock == nullptr) {
        return;
    }
    const CountdownSpan span = CountdownSpan::Until(_time, _clock->Now());
    // The span is compared with the last accepted one, not with the previous call, so short steps
    // between calls add up until a rewrite is due.
    if (!span.IsDue(_lastTimeSpanSeconds, forced)) {
        return;
    }
    _lastTimeSpanSeconds = span.TotalSeconds();
    WriteText(span);
}

void UILocalizedTimerWidget::WriteText(const CountdownSpan& span) {
    platform::Text* text = _localizeComponent.Get();
    if (text == nullptr) {
        return;
    }
    // The largest unit is tested first: 90000 seconds left is 1 day and 1 hour and takes the days
    // term, while 4500 seconds is 1 hour and 15 minutes and takes the hours term.
    const std::string& term = span.WholeDays() >= 1    ? _timerDaysHoursLocalizedString
                              : span.WholeHours() >= 1 ? _timerHoursMinutesLocalizedString
                                                       : _timerMinutesSecondsLocalizedString;
    text->SetParameter(DAYS, std::to_string(span.WholeDays()));
    text->SetParameter(HOURS, std::to_string(span.Hours()));
    text->SetParameter(MINUTES, std::to_string(span.Minutes()));
    text->SetParameter(SECONDS, std::to_string(span.Seconds()));
    // The term is set only when the countdown crosses into another range, after the parameters
    // already hold the new numbers.
    if (text->Term() != term) {
        text->SetTerm(term);
    }
}

}  // namespace brevok::Store
