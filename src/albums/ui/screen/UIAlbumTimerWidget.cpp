/*
 * Works out when an album ends, passes that moment to the countdown widget and compares it with
 * the injected clock on each update. SetData arms the check and Hide disarms it. Once the ended
 * look is on, it stays until the next SetData, because CheckExpiration only ever switches it on.
 */
#include "albums/ui/screen/UIAlbumTimerWidget.h"

#include "albums/core/config/AlbumGenData.h"
#include "albums/core/data/AlbumRuntimeData.h"
#include "app/info/IDateTimeProvider.h"
#include "economy/store/ui/UILocalizedTimerWidget.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

namespace brevok::App::Albums::UI {

void UIAlbumTimerWidget::Register(platform::ComponentRegistry& registry,
                                  platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIAlbumTimerWidget>(registry, "UIAlbumTimerWidget")
        .Field("canvasGroup", &UIAlbumTimerWidget::_canvasGroup)
        .Field("timerCanvasGroup", &UIAlbumTimerWidget::_timerCanvasGroup)
        .Field("timer", &UIAlbumTimerWidget::_timerWidget)
        .Field("expiredLabel", &UIAlbumTimerWidget::_expiredLabel);
}

void UIAlbumTimerWidget::Construct(Dravik::AppInfo::IDateTimeProvider& clock) {
    _clock = &clock;
}

void UIAlbumTimerWidget::Awake() {
    if (_canvasGroup.Get() == nullptr) {
        _canvasGroup = platform::Ref<platform::CanvasGroup>(GetGameObject().GetComponent<platform::CanvasGroup>());
    }
}

// Order matters here: the end time is stored first, SetExpired then clears the flag left by a
// previous album, and only then can CheckExpiration judge the new end.
void UIAlbumTimerWidget::SetData(const AlbumRuntimeData& album, const AlbumGenData& genData) {
    // An end past the calendar's last day never comes.
    if (!album.StartTimestamp().TryAddTicks(static_cast<std::int64_t>(genData.DurationInDays) * app::DateTime::TicksPerDay,
                                            _albumEndTimestamp)) {
        _albumEndTimestamp = app::DateTime(app::DateTime::MaxTicks, album.StartTimestamp().Kind());
    }
    _hasData = true;
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(1.0f);
    }
    if (brevok::Store::UILocalizedTimerWidget* timer = _timerWidget.Get()) {
        timer->SetData(_albumEndTimestamp);
    }
    SetExpired(album.IsExpired);
    CheckExpiration();
}

void UIAlbumTimerWidget::Hide() {
    _hasData = false;
    if (platform::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0.0f);
    }
}

void UIAlbumTimerWidget::SetExpired(bool isExpired) {
    _isAlbumExpired = isExpired;
    if (platform::CanvasGroup* group = _timerCanvasGroup.Get()) {
        group->SetAlpha(isExpired ? 0.0f : 1.0f);
    }
    if (platform::Text* label = _expiredLabel.Get()) {
        label->GetGameObject().SetActive(isExpired);
    }
    // Raised even when the flag keeps its value, so listeners should read IsAlbumExpired. An
    // unmarked album whose end has passed raises it twice within SetData, first with false, then
    // with true.
    TimerExpired.Invoke();
}

void UIAlbumTimerWidget::CheckExpiration() {
    if (!_hasData || _isAlbumExpired || _clock == nullptr) {
        return;
    }
    // The end moment itself counts as ended: with an end of 12:00, 11:59 keeps the countdown and
    // 12:00 switches the look.
    if (!(_clock->Now() < _albumEndTimestamp)) {
        SetExpired(true);
    }
}

}  // namespace brevok::App::Albums::UI
