#include "skins/inventory/rewards/UISkinFragmentsProgressBlock.h"

#include <algorithm>
#include <string>

#include "platform/async/FrameAwaitables.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace brevok::Inventory {
namespace {

float Ratio(int value, int needed) {
    return needed > 0 ? std::clamp(static_cast<float>(value) / static_cast<float>(needed), 0.0f, 1.0f) : 1.0f;
}

}  // namespace

void UISkinFragmentsProgressBlock::SetValues(int /*skinLevel*/, int income, int current, int needed) {
    if (_pointsCounter.Get() != nullptr) {
        _pointsCounter->SetText("+" + std::to_string(income));
    }
    if (_progressSlider.Get() != nullptr) {
        _progressSlider->SetFillAmount(Ratio(current, needed));
    }
    SetProgress(current, needed);
    _isFull = needed - current - income < 1;
    if (_progressBarFullImage.Get() != nullptr) {
        _progressBarFullImage->SetActive(_isFull);
    }
    if (_progressSliderImage.Get() != nullptr) {
        _progressSliderImage->SetActive(!_isFull);
    }
}

void UISkinFragmentsProgressBlock::ShowProfitRoutine(int current, int income, int needed,
                                                     float delayBeforeCounter, float counterDuration,
                                                     float speedFactor) {
    StopRoutine(_routine);
    _routine = StartRoutine(
        ProfitRoutine(current, income, needed, delayBeforeCounter, counterDuration, speedFactor));
}

void UISkinFragmentsProgressBlock::MoveProgressSlider(int sum, int needed, float duration) {
    _fill.Kill();
    if (_progressSlider.Get() != nullptr && _tweens != nullptr) {
        _fill = platform::UiTween::Fill(*_tweens, *_progressSlider, Ratio(sum, needed), duration);
    }
}

void UISkinFragmentsProgressBlock::OnDisable() {
    _fill.Kill();
}

platform::Routine UISkinFragmentsProgressBlock::ProfitRoutine(int current, int income, int needed,
                                                              float delayBeforeCounter, float counterDuration,
                                                              float speedFactor) {
    if (speedFactor <= 0.0f) {
        speedFactor = 1.0f;
    }
    co_await ScaledDelay(delayBeforeCounter, speedFactor);
    const float stepDelay = income > 0 ? counterDuration / static_cast<float>(income) : 0.0f;
    MoveProgressSlider(current + income, needed, counterDuration / speedFactor);
    for (int i = 0; i < income; ++i) {
        co_await ScaledDelay(stepDelay, speedFactor);
        SetProgress(current + i + 1, needed);
    }
}

platform::Routine UISkinFragmentsProgressBlock::ScaledDelay(float delay, float speedFactor) {
    const platform::Clock& clock = GetScene().Manager().Loop().GetClock();
    while (delay > 0.0f) {
        co_await platform::NextFrame();
        delay -= clock.DeltaTime() * speedFactor;
    }
}

void UISkinFragmentsProgressBlock::SetProgress(int current, int needed) {
    if (_progressCounter.Get() != nullptr) {
        _progressCounter->SetText(std::to_string(current) + "/" + std::to_string(needed));
    }
}

}  // namespace brevok::Inventory
