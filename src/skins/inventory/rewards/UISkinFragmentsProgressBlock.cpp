/*
 * Shows fragment progress in two ways: SetValues writes a still state at once, and
 * ShowProfitRoutine sets up a count-up that Update then advances frame by frame. The count-up has
 * a delay, then a bar fill and a text count that run side by side, and it ends when both are done.
 * MoveProgressSlider drives the same bar with a tween instead, so starting either a count-up or a
 * new move kills the running tween first.
 */
#include "skins/inventory/rewards/UISkinFragmentsProgressBlock.h"

#include <algorithm>
#include <string>

#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace brevok::Inventory {
namespace {

// A need of 0 or less reads as a full bar, which also avoids dividing by zero; 15 of 10 is held at
// 1.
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
    // Full counts the income although the bar above shows only current. For a need of 10, 3 plus 7
    // leaves 0 and is full, while 3 plus 6 leaves 1 and is not.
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
    if (speedFactor <= 0.0f) {
        speedFactor = 1.0f;
    }
    _fill.Kill();
    _profit = Profit{};
    _profit.current = current;
    _profit.income = income;
    _profit.needed = needed;
    _profit.speedFactor = speedFactor;
    _profit.delayLeft = delayBeforeCounter;
    // Six fragments over 3 seconds give a step of 0.5. At speed factor 2 each wait drains in 0.25
    // real seconds, so the count and the 1.5 second fill keep the same pace.
    _profit.stepDelay = income > 0 ? counterDuration / static_cast<float>(income) : 0.0f;
    _profit.fillFrom = Ratio(current, needed);
    _profit.fillTo = Ratio(current + income, needed);
    // The fill runs its own duration, already divided by the speed, while the waits scale each frame.
    _profit.fillDuration = counterDuration / speedFactor;
    _isProfitRunning = true;
    // Without a delay counting starts here rather than in the next Update.
    if (_profit.delayLeft <= 0.0f) {
        StartCounting();
    }
}

void UISkinFragmentsProgressBlock::MoveProgressSlider(int sum, int needed, float duration) {
    _fill.Kill();
    if (_progressSlider.Get() != nullptr && _tweens != nullptr) {
        _fill = platform::UiTween::Fill(*_tweens, *_progressSlider, Ratio(sum, needed), duration);
    }
}

void UISkinFragmentsProgressBlock::StartCounting() {
    _profit.counting = true;
    _profit.stepLeft = _profit.stepDelay;
    // A fill without duration jumps to its end now, because Update skips it and so never divides
    // by zero.
    if (_profit.fillDuration <= 0.0f) {
        SetFill(_profit.fillTo);
    }
    if (_profit.income <= 0 && _profit.fillDuration <= 0.0f) {
        _isProfitRunning = false;
    }
}

void UISkinFragmentsProgressBlock::Update() {
    if (!_isProfitRunning) {
        return;
    }
    const float delta = GetScene().Manager().Loop().GetClock().DeltaTime();
    Profit& profit = _profit;
    if (!profit.counting) {
        profit.delayLeft -= delta * profit.speedFactor;
        if (profit.delayLeft > 0.0f) {
            return;
        }
        // Counting starts in the frame the delay ends; its first step waits from the next one.
        StartCounting();
        return;
    }
    if (profit.fillElapsed < profit.fillDuration) {
        // Capped at the duration, so the last frame lands exactly on fillTo.
        profit.fillElapsed = std::min(profit.fillElapsed + delta, profit.fillDuration);
        SetFill(profit.fillFrom + (profit.fillTo - profit.fillFrom) * (profit.fillElapsed / profit.fillDuration));
    }
    if (profit.counted < profit.income) {
        profit.stepLeft -= delta * profit.speedFactor;
        if (profit.stepLeft <= 0.0f) {
            // At most one fragment is counted per frame, and the wait restarts in full after it.
            ++profit.counted;
            SetProgress(profit.current + profit.counted, profit.needed);
            profit.stepLeft = profit.stepDelay;
        }
    }
    if (profit.counted >= profit.income && profit.fillElapsed >= profit.fillDuration) {
        _isProfitRunning = false;
    }
}

void UISkinFragmentsProgressBlock::SetFill(float ratio) {
    if (_progressSlider.Get() != nullptr) {
        _progressSlider->SetFillAmount(ratio);
    }
}

void UISkinFragmentsProgressBlock::OnDisable() {
    // Disabling stops both animations where they stand; enabling again does not resume them.
    _fill.Kill();
    _isProfitRunning = false;
}

void UISkinFragmentsProgressBlock::SetProgress(int current, int needed) {
    if (_progressCounter.Get() != nullptr) {
        _progressCounter->SetText(std::to_string(current) + "/" + std::to_string(needed));
    }
}

}  // namespace brevok::Inventory
