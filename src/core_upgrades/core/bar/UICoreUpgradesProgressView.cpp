/*
 * Writes the rank bar's fill, either at once or through a single tween, and reads it back from the
 * image itself, so no copy of the progress is kept. Setting a value or starting a tween first
 * kills the running one. Without a tween manager or an image, the animated call falls back to the
 * immediate one.
 */
#include "core_upgrades/core/bar/UICoreUpgradesProgressView.h"

#include "menu/region_progress/TweenAwaiting.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"

namespace brevok::CoreUpgrades {

void UICoreUpgradesProgressView::Register(platform::ComponentRegistry& registry,
                                          platform::di::ComponentInjectors& injectors) {
    injectors.Register<UICoreUpgradesProgressView>(registry, "UICoreUpgradesProgressView")
        .Field("progressBar", &UICoreUpgradesProgressView::_progressBar);
}

void UICoreUpgradesProgressView::Construct(platform::TweenManager& tweens) {
    _tweens = &tweens;
}

void UICoreUpgradesProgressView::Awake() {
    if (_progressBar.Get() == nullptr) {
        _progressBar = platform::Ref<platform::Image>(GetGameObject().GetComponent<platform::Image>());
    }
}

void UICoreUpgradesProgressView::OnDestroy() {
    _tween.Kill();
}

void UICoreUpgradesProgressView::SetProgress(float progress) {
    // A running tween would overwrite the new value on its next step.
    _tween.Kill();
    if (platform::Image* image = _progressBar.Get()) {
        image->SetFillAmount(progress);
    }
}

// Also gives the tween in SetProgressAnimated its start value, so a new animation continues from
// the fill on screen: stopped at 0.4 and sent to 0.8, it runs from 0.4.
float UICoreUpgradesProgressView::Progress() const {
    const platform::Image* image = _progressBar.Get();
    return image != nullptr ? image->FillAmount() : 0.0f;
}

platform::Task<> UICoreUpgradesProgressView::SetProgressAnimated(float targetProgress, float duration,
                                                                 platform::Ease ease,
                                                                 platform::CancellationToken token) {
    _tween.Kill();
    if (_tweens == nullptr || _progressBar.Get() == nullptr) {
        SetProgress(targetProgress);
        co_return;
    }
    // The view outlives its tweens: OnDestroy kills them.
    _tween = _tweens
                 ->To([this] { return Progress(); },
                      [this](float value) {
                          // Looked up on each step, because the image can be destroyed while the
                          // view and its tween live on.
                          if (platform::Image* image = _progressBar.Get()) {
                              image->SetFillAmount(value);
                          }
                      },
                      targetProgress, duration)
                 .SetEase(ease);
    co_await RegionProgress::AwaitTweenAsync(_tween, token);
}

}  // namespace brevok::CoreUpgrades
