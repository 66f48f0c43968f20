// The win screen's show animation: the ribbon drops in, then the continue button's moment comes,
// then the animation ends, announced as RibbonShown, ReadyToShowContinueButton (simple or with the
// multiply offer) and Finished. Disabled while playing, it still announces Finished. Parts:
// "ribbon" (dropped in), "rewards" and "multiply" (faded in, the latter only with the offer; without
// it the offer's part stays inactive from the show's start on).
#pragma once

#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/tween/Tween.h"

namespace platform {
class TweenManager;
}

namespace brevok::Menu {

class UIWinScreenAnimatorProvider final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(platform::TweenManager& tweens);

    // The look before the animation, taken when the screen starts showing: the rewards and the offer
    // faded out, the offer's part active only when the animation will show it (not simple).
    void PrepareToPlay(bool simple);
    // Takes the look before the animation and plays it.
    void Play(bool simple);
    void RaiseRibbonShown() { RibbonShown.Invoke(); }
    void RaiseReadyToShowContinueButton(bool isSimple) { ReadyToShowContinueButton.Invoke(isSimple); }
    void RaiseFinished();
    [[nodiscard]] bool IsPlaying() const { return _isPlaying; }

    platform::Event<> RibbonShown;
    platform::Event<bool> ReadyToShowContinueButton;
    platform::Event<> Finished;

protected:
    void OnDisable() override;

private:
    platform::TweenManager* _tweens = nullptr;
    platform::Sequence _sequence;
    bool _isPlaying = false;
};

}  // namespace brevok::Menu
