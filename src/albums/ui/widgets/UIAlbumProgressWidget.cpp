/*
 * Passes an album's unlocked and total sticker counts on to the progress slider, which does the
 * drawing and animating. The widget keeps no values itself, and without a slider its setters do
 * nothing.
 */
#include "albums/ui/widgets/UIAlbumProgressWidget.h"

#include "albums/core/data/AlbumRuntimeData.h"
#include "albums/ui/widgets/UIAlbumProgressSlider.h"
#include "platform/di/ComponentInjectors.h"

namespace brevok::App::Albums::UI {

void UIAlbumProgressWidget::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors&) {
    registry.Register<UIAlbumProgressWidget>("UIAlbumProgressWidget")
        .Field("albumProgressSlider", &UIAlbumProgressWidget::_albumProgressSlider);
}

void UIAlbumProgressWidget::SetData(const AlbumRuntimeData& album) {
    if (UIAlbumProgressSlider* slider = _albumProgressSlider.Get()) {
        slider->SetData(album.UnlockedStickersCount(), album.StickersCount());
    }
}

void UIAlbumProgressWidget::ResetProgress() {
    if (UIAlbumProgressSlider* slider = _albumProgressSlider.Get()) {
        // A total of 0 gives a fill of 0 and never counts as completed, so the bar ends up empty
        // in its not-completed look.
        slider->SetData(0, 0);
    }
}

platform::Task<void> UIAlbumProgressWidget::SetDataAnimatedAsync(const AlbumRuntimeData& album,
                                                                 float duration, platform::Ease progressEase,
                                                                 platform::CancellationToken token) {
    // Both counts are read before the wait, so the album is not touched after the animation starts
    // and later changes to it do not alter the target.
    const int collected = album.UnlockedStickersCount();
    const int total = album.StickersCount();
    if (UIAlbumProgressSlider* slider = _albumProgressSlider.Get()) {
        co_await slider->DOSetData(collected, total, duration, progressEase, token);
    }
}

}  // namespace brevok::App::Albums::UI
