// The play path's step before the countdown: as its view starts showing it decides whether the
// pre-battle bonus screen is due (the gate is on, the battle is not PvP and the campaign level has
// reached the gate's level) and, one frame later, raises "UI/BonusRequested" if so, else
// "UI/StartGameRequsted". A pending signal is dropped when the component goes. Template field: uiView
// (the View on this object when unset). Main thread only.
#pragma once

#include "platform/async/CancellationTokenSource.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {
class EventUIDispatcher;
class ILevelController;
class ILevelProvider;
}  // namespace brevok::Gameplays

namespace brevok::Bonuses {
class BonusesConfigWrapper;
}

namespace brevok::Bonuses::UI {

class UIBonusDecisionView final : public platform::Component {
public:
    static constexpr int SignalDelayFrames = 1;

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(BonusesConfigWrapper& configWrapper, Gameplays::ILevelController& levelController,
                   Gameplays::ILevelProvider& gameplayDataController, Gameplays::EventUIDispatcher& ui);

    // The bonus screen is due now.
    [[nodiscard]] bool ShouldShowBonuses() const;

protected:
    void OnDestroy() override;

private:
    void OnShowStarted();

    platform::Ref<platform::View> _uiView;
    BonusesConfigWrapper* _configWrapper = nullptr;
    Gameplays::ILevelController* _levelController = nullptr;
    Gameplays::ILevelProvider* _gameplayDataController = nullptr;
    Gameplays::EventUIDispatcher* _ui = nullptr;
    platform::CancellationTokenSource _lifetime;
    platform::SubscriptionId _showStarted = 0;
};

}  // namespace brevok::Bonuses::UI
