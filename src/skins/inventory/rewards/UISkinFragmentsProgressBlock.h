// A skin's fragment progress under a reward card: "+income", "current/needed" and a bar that reads
// full once current plus income covers the need. The profit count-up fills the bar towards
// current + income and counts the progress text up by one fragment per step; it runs from Update
// on plain fields, so a grid of cards counting up allocates nothing per frame. Fields:
// "pointsCounter", "progressCounter" (texts), "progressSlider" (filled image), "progressSliderImage"
// and "progressBarFullImage" (the bar while not full and once full).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Tween.h"

namespace platform {
class GameObject;
class Image;
class Text;
class TweenManager;
}  // namespace platform

namespace brevok::Inventory {

class UISkinFragmentsProgressBlock final : public platform::Component {
public:
    void Construct(platform::TweenManager& tweens) { _tweens = &tweens; }
    void SetValues(int skinLevel, int income, int current, int needed);
    // Waits the delay, then counts current up to current + income over the duration; both scale
    // with the speed factor (0 or less counts as 1).
    void ShowProfitRoutine(int current, int income, int needed, float delayBeforeCounter,
                           float counterDuration, float speedFactor);
    // Fills the bar to sum / needed (clamped to 0..1) over duration.
    void MoveProgressSlider(int sum, int needed, float duration);
    [[nodiscard]] bool IsFull() const { return _isFull; }

    platform::Ref<platform::Text> _pointsCounter;
    platform::Ref<platform::Text> _progressCounter;
    platform::Ref<platform::Image> _progressSlider;
    platform::Ref<platform::GameObject> _progressSliderImage;
    platform::Ref<platform::GameObject> _progressBarFullImage;

protected:
    void Update() override;
    void OnDisable() override;

private:
    // The running count-up; the waits are in seconds already scaled by the speed factor.
    struct Profit {
        int current = 0;
        int income = 0;
        int needed = 0;
        int counted = 0;
        float speedFactor = 1.0f;
        float delayLeft = 0.0f;
        float stepDelay = 0.0f;
        float stepLeft = 0.0f;
        float fillFrom = 0.0f;
        float fillTo = 0.0f;
        float fillDuration = 0.0f;
        float fillElapsed = 0.0f;
        bool counting = false;
    };

    void StartCounting();
    void SetFill(float ratio);
    void SetProgress(int current, int needed);

    platform::TweenManager* _tweens = nullptr;
    platform::Tween _fill;
    Profit _profit;
    bool _isProfitRunning = false;
    bool _isFull = false;
};

}  // namespace brevok::Inventory
