// The PvP win screen. On show it picks the multiplier widget while rewarded ads are enabled (else
// the plain claim widget), counts the win's soft and stars up from 0 and, once shown, has the base
// rewards granted and reported. A multiplier paid by an ad or a Skipit multiplies what is on
// screen (the controller grants the difference) and turns no-thanks into continue. Claiming asks
// for the interstitial (with or without multiplier) and leaves for the menu; hiding after a show
// reports the rewards on screen. The controller is the PvP battle scene's, read at each show.
// Fields: resultWithMultiplierWidget, resultWidget.
#pragma once

#include "app/types/ECostType.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class View;
}
namespace Dravik::Analytics {
class CollectorAnalytics;
}

namespace brevok::Pvp {
class PvpResultScreens;
class PvpWinScreenController;
}  // namespace brevok::Pvp

namespace brevok::Pvp::UI {

class UIBasePvpWinResultWidget;
class UIPvpWinResultWidget;
class UIPvpWinResultWithMultiplierWidget;

class UIPvpWinView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(PvpResultScreens& screens, Dravik::Analytics::CollectorAnalytics* collector);

    void ChangeRewardSoft(int from, int to);
    void ChangeRewardStars(int from, int to);
    void ChangeRewardBoosters(int amount) { _currentRewardBoosters = amount; }
    [[nodiscard]] bool IsMultiplierApplied() const;
    [[nodiscard]] int GetCurrentRewardMultiplier() const;
    void ApplyRewardMultiplier(app::ECostType costType);
    void SetButtonsActiveState(bool isActive);

    [[nodiscard]] int CurrentRewardSoft() const { return _currentRewardSoft; }
    [[nodiscard]] int CurrentRewardStars() const { return _currentRewardStars; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnShowStarted();
    void OnShowFinished();
    void OnHideStarted();
    void Claim();
    void OnMultiplicationRequested(app::ECostType costType, int cost);

    platform::Ref<UIPvpWinResultWithMultiplierWidget> _resultWithMultiplierWidget;
    platform::Ref<UIPvpWinResultWidget> _resultWidget;
    PvpResultScreens* _screens = nullptr;
    PvpWinScreenController* _pvpWinScreenController = nullptr;
    Dravik::Analytics::CollectorAnalytics* _collector = nullptr;
    platform::Ref<platform::View> _view;
    UIBasePvpWinResultWidget* _currentResultWidget = nullptr;
    bool _wasShown = false;
    int _currentRewardSoft = 0;
    int _currentRewardStars = 0;
    int _currentRewardBoosters = 0;
    platform::SubscriptionId _shown = 0;
    platform::SubscriptionId _showFinished = 0;
    platform::SubscriptionId _hidden = 0;
    platform::SubscriptionId _plainClaim = 0;
    platform::SubscriptionId _multiplierClaim = 0;
    platform::SubscriptionId _multiplication = 0;
};

}  // namespace brevok::Pvp::UI
