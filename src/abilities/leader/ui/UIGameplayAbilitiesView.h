// The player's ability panel in the battle HUD. Each time it is enabled and each time its view
// starts showing, it reads the player's leader skin: without an ability the panel's container is
// hidden; with one the button gets the ability and a fresh presenter runs from the timers. While
// shown it passes the player's timer starts to the presenter. A tap on the ready button asks the
// leader ability service for the player's ability: accepted, it reports "leader_ability_use" (the
// skin's id, the ability's kind by name, the elapsed battle seconds) and vibrates WARNING; refused,
// it only vibrates SELECTION. Template fields: uiView (optional; else the nearest view above it),
// container (the node shown only with an ability), abilityButtonWidget. Main thread only.
#pragma once

#include <memory>
#include <string>

#include "abilities/leader/ui/UIEnclosingViewEvents.h"
#include "abilities/skills/ISkillsSkinsSource.h"
#include "app/types/ESkillType.h"
#include "app/types/PlayerType.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class GameObject;
class View;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace Dravik::Analytics {
class AbilitiesAnalytics;
}
namespace Dravik::Vibrations {
class VibrationsController;
}
namespace brevok::Gameplays {
class ILevelDuration;
}

namespace brevok::Abilities {
class AbilityCooldownTimer;
class AbilityDurationTimer;
class LeaderAbilityService;
}  // namespace brevok::Abilities

namespace brevok::Abilities::UI {

class UIAbilityButtonWidget;
class UIAbilityPresenter;

class UIGameplayAbilitiesView final : public platform::Component {
public:
    static constexpr app::PlayerType OWNER = app::PlayerType::Player;

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    UIGameplayAbilitiesView();
    ~UIGameplayAbilitiesView() override;

    void Construct(LeaderAbilityService& leaderAbilityService, Gameplays::ILevelDuration& levelDuration,
                   AbilityCooldownTimer& cooldownTimer, AbilityDurationTimer& durationTimer,
                   Skills::ISkillsSkinsSource& skins, Dravik::Vibrations::VibrationsController& vibrations,
                   Dravik::Analytics::AbilitiesAnalytics& analytics);

    // Sets the panel up again from the player's current leader skin, as a show does.
    void RefreshAbilitiesPanel();
    void SetContainerActive(bool active);

    // The presenter of the player's indicator; null while the panel has none.
    [[nodiscard]] UIAbilityPresenter* Presenter() const { return _presenter.get(); }
    [[nodiscard]] UIAbilityButtonWidget* Button() const { return _abilityButtonWidget.Get(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnInjectedEnable();
    void SetupAbilitiesPanel(bool isAfterShowView);
    void SubscribeTimers();
    void UnsubscribeTimers();
    void DisposePresenter();
    void OnAbilityClicked(app::ESkillType skillType);
    void OnShowStarted();
    void OnHideStarted();
    void OnHideFinished();

    platform::Ref<platform::View> _uiView;
    platform::Ref<platform::GameObject> _container;
    platform::Ref<UIAbilityButtonWidget> _abilityButtonWidget;
    LeaderAbilityService* _leaderAbilityService = nullptr;
    Gameplays::ILevelDuration* _levelDuration = nullptr;
    AbilityCooldownTimer* _cooldownTimer = nullptr;
    AbilityDurationTimer* _durationTimer = nullptr;
    Skills::ISkillsSkinsSource* _skins = nullptr;
    Dravik::Vibrations::VibrationsController* _vibrations = nullptr;
    Dravik::Analytics::AbilitiesAnalytics* _analytics = nullptr;
    Skills::LeaderAbilitySkin _currentLeaderSkin;
    std::unique_ptr<UIAbilityPresenter> _presenter;
    bool _isTimerEventsSubscribed = false;
    bool _isInjected = false;
    bool _isEnabled = false;
    platform::SubscriptionId _cooldownStarted = 0;
    platform::SubscriptionId _durationStarted = 0;
    platform::SubscriptionId _clicked = 0;
    UIEnclosingViewEvents _viewEvents;
};

}  // namespace brevok::Abilities::UI
