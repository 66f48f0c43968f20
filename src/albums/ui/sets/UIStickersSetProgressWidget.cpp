/*
 * Takes a set's unlocked and total sticker counts from its runtime data, keeps them for the
 * getters and passes them to the progress bar, at once or animated.
 */
#include "albums/ui/sets/UIStickersSetProgressWidget.h"

#include "albums/core/data/StickersSetRuntimeData.h"
#include "albums/ui/widgets/UIAlbumProgressSlider.h"

namespace brevok::App::Albums::UI {

void UIStickersSetProgressWidget::Register(platform::ComponentRegistry& registry,
                                           platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIStickersSetProgressWidget>(registry, "UIStickersSetProgressWidget")
        .Field("slider", &UIStickersSetProgressWidget::_albumProgressSlider);
}

// The counts are stored before the bar is looked up, so IsCompleted also answers for a widget
// without a slider.
void UIStickersSetProgressWidget::SetData(const StickersSetRuntimeData& data) {
    _unlockedStickersCount = data.UnlockedStickersCount();
    _totalStickersCount = data.StickersCount();
    if (UIAlbumProgressSlider* slider = _albumProgressSlider.Get()) {
        slider->SetData(_unlockedStickersCount, _totalStickersCount);
    }
}

// IsCompleted still speaks for the last set given, not for the emptied bar.
void UIStickersSetProgressWidget::ResetProgress() {
    if (UIAlbumProgressSlider* slider = _albumProgressSlider.Get()) {
        slider->SetData(0, 0);
    }
}

platform::Task<void> UIStickersSetProgressWidget::DOSetData(const StickersSetRuntimeData& data, float duration,
                                                            platform::Ease progressEase,
                                                            platform::CancellationToken token) {
    // Both counts are final before the bar starts moving and stay so if the token stops it midway.
    // data is not read after the wait begins.
    _unlockedStickersCount = data.UnlockedStickersCount();
    _totalStickersCount = data.StickersCount();
    UIAlbumProgressSlider* slider = _albumProgressSlider.Get();
    // Without a bar the task ends at once and does not wait out the duration.
    if (slider == nullptr) {
        co_return;
    }
    co_await slider->DOSetData(_unlockedStickersCount, _totalStickersCount, duration, progressEase, token);
}

}  // namespace brevok::App::Albums::UI
