/*
 * Builds the countdown string itself and writes it inside an mspace tag, so the text needs rich
 * text, which Awake switches on. SetData forces a write and Update asks for one only when the span
 * is due; both go through UpdateTimer, which does nothing until Construct has given it a clock.
 */
#include "economy/store/ui/UITimerWidget.h"

#include <string>

#include <fmt/format.h>

#include "app/info/IDateTimeProvider.h"
#include "economy/store/ui/CountdownSpan.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/render/TextStyle.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Text.h"

namespace brevok::Store {

void UITimerWidget::Register(platform::ComponentRegistry& registry,
                             platform::di::ComponentInjectors& injectors) {
    injectors.Register<UITimerWidget>(registry, "UITimerWidget")
        .Field("timerText", &UITimerWidget::_timerText)
        .Field("mspace", &UITimerWidget::_mspace);
}

void UITimerWidget::Construct(Dravik::AppInfo::IDateTimeProvider& clock) {
    _clock = &clock;
}

void UITimerWidget::Awake() {
    if (platform::Text* text = _timerText.Get()) {
        platform::TextStyle style = text->Style();
        // Without rich text the mspace tag would show as plain characters; the style is written
        // back only if it has to change.
        if (!style.rich) {
            style.rich = true;
            text->SetStyle(style);
        }
    }
}

void UITimerWidget::SetData(const app::DateTime& time) {
    _time = time;
    UpdateTimer(true);
}

void UITimerWidget::Update() {
    UpdateTimer(false);
}

void UITimerWidget::UpdateTimer(bool forced) {
    if (_clock == nullptr) {
        return;
    }
    // One reading of the clock serves both the time left and the blink, so the two cannot fall on
    // different seconds.
    const app::DateTime now = _clock->Now();
    const CountdownSpan span = CountdownSpan::Until(_time, now);
    if (!span.IsDue(_lastTimeSpanSeconds, forced)) {
        return;
    }
    _lastTimeSpanSeconds = span.TotalSeconds();
    WriteText(span, now);
}

void UITimerWidget::WriteText(const CountdownSpan& span, const app::DateTime& now) {
    platform::Text* text = _timerText.Get();
    if (text == nullptr) {
        return;
    }
    std::string time;
    if (span.WholeDays() >= 1) {
        // The width of two is a minimum: 3 days and 4 hours give "03:04", while 100 days and 4
        // hours give "100:04".
        time = fmt::format("{:02}:{:02}", span.WholeDays(), span.Hours());
    } else if (span.WholeHours() >= 1) {
        time = fmt::format("{:02}:{:02}", span.WholeHours(), span.Minutes());
    } else {
        // The blink follows the clock's own second, not the seconds left: with 545 seconds left at
        // second 12 the text is "09:05", and one second later "09 04".
        const std::string_view separator = now.Second() % 2 == 0 ? VISIBLE_SEPARATOR : HIDDEN_SEPARATOR;
        time = fmt::format("{:02}{}{:02}", span.WholeMinutes(), separator, span.Seconds());
    }
    // The tag gives the space the same width as the colon, so the digits stay in place while the
    // separator blinks.
    text->SetText(fmt::format("<mspace={}px>{}</mspace>", _mspace, time));
}

}  // namespace brevok::Store
