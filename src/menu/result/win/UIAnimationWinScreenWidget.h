// Plays the win screen's show animation after the level finish delay (with the multiply offer when
// it is shown; the look before the animation, offer part included, is taken as the screen starts
// showing) and bursts confetti from the ribbon when the ribbon lands. Part: "confetti" (the layer
// the pieces fall on; this object when missing).
#pragma once

#include "app/random/RandomExtensions.h"
#include "menu/result/win/UIBaseWinScreenWidget.h"
#include "menu/ui_kit/ConfettiBurst.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {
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
    // Larger pieces than the rewards popup's, falling slower from the ribbon, and left where they land.
    ConfettiBurst _confetti{
        ConfettiLook{{14.0f, 34.0f}, {22.0f, 22.0f}, 11.0f, 200.0f, 0.28f, 0.12f, 260.0f, 1.8f, 1.2f, false},
        app::RandomExtensions::CreateGenerator()};
    platform::CancellationTokenSource _run;
    platform::SubscriptionId _ribbonShown = 0;
};

}  // namespace brevok::Menu
