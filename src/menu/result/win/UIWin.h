// The win screen's root: tells the mode's win controller when the view starts showing (the rewards
// are granted then) and hiding, hands those moments and its reward buttons' events to the enabled
// widgets (by the widget's own switch, whether its object is active or not; reward events only
// while the battle's controller is still registered), and after continue waits its close delay and
// sends the flow back to the menu. Parts:
// a View on the same object, "continue/button"; widgets and reward buttons are found under it.
// Field "closeWindowDelay" (seconds of game time).
#pragma once

#include <string_view>
#include <vector>

#include "app/types/ECostType.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class View;
}  // namespace platform

namespace brevok::Gameplays {
class EventUIDispatcher;
}

namespace brevok::Menu {

class IWinScreenController;
class ResultScreenControllers;
class UIBaseGetRewardButtonWidget;
class UIBaseWinScreenWidget;

class UIWin final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(ResultScreenControllers& controllers, Gameplays::EventUIDispatcher& ui);

    void GoToMenu();
    [[nodiscard]] bool WasShown() const { return _wasShown; }

protected:
    void OnDestroy() override;

private:
    struct ButtonSubscription {
        platform::Ref<UIBaseGetRewardButtonWidget> button;
        platform::SubscriptionId requested = 0;
        platform::SubscriptionId started = 0;
        platform::SubscriptionId issued = 0;
    };

    void OnShowStarted();
    void OnHideStarted();
    void OnContinueClicked();
    template <class F>
    void ForEnabledWidgets(F&& call);
    // The controller this screen showed with is still the battle's; logged when not.
    [[nodiscard]] bool HasBattleController(std::string_view method) const;
    platform::Task<void> CloseAfterDelay(platform::CancellationToken token);

    float _closeWindowDelay = 0.6f;
    ResultScreenControllers* _controllers = nullptr;
    IWinScreenController* _winScreenController = nullptr;
    Gameplays::EventUIDispatcher* _ui = nullptr;
    platform::Ref<platform::View> _view;
    std::vector<platform::Ref<UIBaseWinScreenWidget>> _winScreenWidgets;
    std::vector<platform::Ref<platform::Button>> _continueButtons;
    std::vector<ButtonSubscription> _rewardButtonWidgets;
    std::vector<platform::SubscriptionId> _continueClicked;
    platform::CancellationTokenSource _lifetime;
    bool _wasShown = false;
    platform::SubscriptionId _shown = 0;
    platform::SubscriptionId _hidden = 0;
};

}  // namespace brevok::Menu
