/*
 * Reads, sets and animates the fill amount of one image. An animation ends when its tween does, or
 * early with OperationCanceledError when either the caller's token or the bar's own destruction
 * token is canceled. OnDestroy cancels the latter, so a running animation does not go on with a
 * destroyed bar.
 */
#include "menu/region_progress/UIRegionProgressBar.h"

#include "menu/region_progress/TweenAwaiting.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/UiTweens.h"

namespace brevok::RegionProgress {

void UIRegionProgressBar::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIRegionProgressBar>("UIRegionProgressBar")
        .Field("progressFillImage", &UIRegionProgressBar::_progressFillImage);
}

float UIRegionProgressBar::Progress() const {
    const platform::Image* image = _progressFillImage.Get();
    return image != nullptr ? image->FillAmount() : 0.0f;
}

void UIRegionProgressBar::SetProgress(float progress) {
    if (platform::Image* image = _progressFillImage.Get()) {
        image->SetFillAmount(progress);
    }
}

void UIRegionProgressBar::OnDestroy() {
    _destroyed.Cancel();
}

platform::Task<> UIRegionProgressBar::PlayProgressAnimationAsync(float from, float to, float duration,
                                                                 platform::CancellationToken token) {
    // The linked source is a local of the coroutine, so it lives in its frame for as long as the
    // wait does.
    platform::CancellationTokenSource linked =
        platform::CancellationTokenSource::CreateLinkedTokenSource({token, _destroyed.Token()});
    platform::Image* image = _progressFillImage.Get();
    platform::UiSystem* ui = platform::UiSystem::Of(GetGameObject());
    if (image == nullptr || ui == nullptr) {
        co_return;
    }
    // An earlier fill still running on this image would keep writing its own values over the new
    // start, so it is killed before from is set. Whoever awaited that earlier fill sees its wait
    // end normally, as the tween is no longer active.
    ui->Tweens().Kill(image);
    image->SetFillAmount(from);
    const platform::Tween fill = platform::UiTween::Fill(ui->Tweens(), *image, to, duration);
    const platform::CancellationToken cancel = linked.Token();
    platform::Task<> filled = AwaitTweenAsync(fill, cancel);
    co_await filled;
}

}  // namespace brevok::RegionProgress
