/*
 * Counts idle time up to a cap and rewrites the text only when the shown second changes. SetData
 * fixes the starting value and moment, and each Update asks the count for a new value. The value
 * is worked out from the start moment instead of being summed per frame, so slow or skipped frames
 * lose no time.
 */
#include "daily/idle_earning/ui/UIIdleTimeCounterWidget.h"

#include <algorithm>

#include "app/info/IDateTimeProvider.h"
#include "platform/ui/Text.h"

namespace brevok::IdleEarning {

void IdleTimeCount::Start(int seconds, int maxMinutes, const app::DateTime& now) {
    // A negative cap counts as 0. With 4000 seconds and a cap of 60 minutes, the start is cut to
    // 3600 and the count never runs, because it is already at the cap.
    _maxSeconds = std::max(0, maxMinutes) * 60;
    _startSeconds = std::clamp(seconds, 0, _maxSeconds);
    _start = now;
    _running = _startSeconds < _maxSeconds;
    _lastShown = _startSeconds;
}

bool IdleTimeCount::Advance(const app::DateTime& now, int& shown) {
    if (!_running) {
        return false;
    }
    // If the clock is set back, the elapsed time stays at 0 and the value returns to the starting
    // seconds instead of dropping below them.
    const std::int64_t elapsed =
        std::max<std::int64_t>(0, (now.Ticks() - _start.Ticks()) / app::DateTime::TicksPerSecond);
    const int value = static_cast<int>(std::clamp<std::int64_t>(_startSeconds + elapsed, 0, _maxSeconds));
    // The cap is reported once; _running then turns false, and later calls return at the top.
    if (value >= _maxSeconds) {
        _running = false;
        _lastShown = _maxSeconds;
        shown = _maxSeconds;
        return true;
    }
    if (value == _lastShown) {
        return false;
    }
    _lastShown = value;
    shown = value;
    return true;
}

void UIIdleTimeCounterWidget::Register(platform::ComponentRegistry& registry,
                                       platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIIdleTimeCounterWidget>(registry, "UIIdleTimeCounterWidget")
        .Field("text", &UIIdleTimeCounterWidget::_text)
        .Field("hoursMinutesTerm", &UIIdleTimeCounterWidget::_hoursMinutesTerm)
        .Field("minutesSecondsTerm", &UIIdleTimeCounterWidget::_minutesSecondsTerm);
}

void UIIdleTimeCounterWidget::SetData(int idleSeconds, int maxMinutes) {
    // Without a clock the given time is still shown, but Update does not advance it.
    _count.Start(idleSeconds, maxMinutes, _dateTime != nullptr ? _dateTime->Now() : app::DateTime());
    ShowSeconds(_count.Shown());
}

void UIIdleTimeCounterWidget::Update() {
    int shown = 0;
    if (_dateTime != nullptr && _count.Advance(_dateTime->Now(), shown)) {
        ShowSeconds(shown);
    }
}

void UIIdleTimeCounterWidget::ShowSeconds(int seconds) {
    platform::Text* text = _text.Get();
    if (text == nullptr) {
        return;
    }
    // For 3725 seconds this gives 1 hour, 2 minutes and 5 seconds. Hours are not wrapped into
    // days, so 90000 seconds give 25.
    const int totalHours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    const int secs = seconds % 60;
    text->SetTerm(totalHours % 24 > 0 ? _hoursMinutesTerm : _minutesSecondsTerm,
                  {{"HOURS", std::to_string(totalHours)},
                   {"MINUTES", std::to_string(minutes)},
                   {"SECONDS", std::to_string(secs)}});
}

}  // namespace brevok::IdleEarning
