/*
 * Fills one countdown row: ApplyVisual titles and activates it, SetRemainingSeconds turns a span
 * into an absolute end time for the store's timer, and Hide deactivates it. The clock arrives
 * through Construct; until then SetRemainingSeconds leaves the end as it was.
 */
#include "daily/operations/battle_ui/UITimerDailyOperationWidget.h"

#include <cmath>

#include "app/info/IDateTimeProvider.h"
#include "battle/objectives/ObjectiveTimerVisualData.h"
#include "economy/store/ui/UITimerWidget.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"

namespace brevok::App::DailyOperations::UI {

void UITimerDailyOperationWidget::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UITimerDailyOperationWidget>(registry, "UITimerDailyOperationWidget")
        .Field("_titleText", &UITimerDailyOperationWidget::_titleText)
        .Field("_timerWidget", &UITimerDailyOperationWidget::_timerWidget);
}

void UITimerDailyOperationWidget::Construct(const Dravik::AppInfo::IDateTimeProvider& clock) {
    _clock = &clock;
}

void UITimerDailyOperationWidget::ApplyVisual(const Gameplays::ObjectiveTimerVisualData& visual) {
    if (platform::Text* title = _titleText.Get()) {
        title->SetTerm(visual.Title);
    }
    GetGameObject().SetActive(true);
}

void UITimerDailyOperationWidget::SetRemainingSeconds(double remainingSeconds) {
    if (_clock == nullptr) {
        return;
    }
    // One second past the span, so the countdown shows the last whole second before it reads 0.
    const double seconds = std::isfinite(remainingSeconds) ? std::max(0.0, remainingSeconds) + 1.0 : 1.0;
    // A span of 2.5 gives 3.5 seconds here, while -4, NaN and infinity all give 1.0; llround then
    // makes whole ticks of it.
    const auto ticks = static_cast<std::int64_t>(std::llround(seconds * app::DateTime::TicksPerSecond));
    const app::DateTime now = _clock->Now();
    // When now plus the ticks falls outside what DateTime can hold, the end is pinned at MaxValue.
    if (!now.TryAddTicks(ticks, _endTime)) {
        _endTime = app::DateTime::MaxValue();
    }
    // The end is already stored, so EndTime() answers even when no timer node is set.
    if (Store::UITimerWidget* timer = _timerWidget.Get()) {
        timer->SetData(_endTime);
    }
}

void UITimerDailyOperationWidget::Hide() {
    GetGameObject().SetActive(false);
}

}  // namespace brevok::App::DailyOperations::UI
