// Plays the win screen's show animation after the level finish delay (with the multiply offer when
// it is shown) and bursts confetti from the ribbon when the ribbon lands. Part: "confetti" (the
// layer the pieces fall on; this object when missing).
#pragma once

#include <random>
#include <vector>

#include "menu/result/win/UIBaseWinScreenWidget.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
class TweenManager;
}  // namespace platform

namespace brevok::Gameplays {
class LevelsConfigsProvider;
}

namespace brevok::Menu {

class UIAnimationWinScreenWidget final : public UIBaseWinScreenWidget {
public:
    static constexpr int ConfettiPieces = 56;
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Gameplays::LevelsConfigsProvider& levels, platform::TweenManager& tweens);

    void OnShowStarted(IWinScreenController& controller) override;
    void OnHideStarted() override;
    // Restarts the confetti burst.
    void PlayConfetti();

protected:
    void OnDestroy() override;

private:
    platform::Task<void> PlayAfterDelay(bool simple, platform::CancellationToken token);

    Gameplays::LevelsConfigsProvider* _levels = nullptr;
    platform::TweenManager* _tweens = nullptr;
    std::vector<platform::Ref<platform::Image>> _pieces;
    std::minstd_rand _random{11};
    platform::CancellationTokenSource _run;
    platform::SubscriptionId _ribbonShown = 0;
};

}  // namespace brevok::Menu
