// The bots' ability indicators in the battle HUD. Each time its view starts showing it builds one
// indicator, from the template, for every bot owner from Second to Eighth, in order, that is alive
// and whose leader skin has a card and an ability: the skin's icons, the owner's colour and the
// rarity frame colour, and a presenter started from the timers. While shown it passes every timer
// start to the presenters, and an owner's death removes that owner's indicator at once. Hiding, or
// destroying the view, removes them all. Template fields: uiView (optional; else the nearest view
// above it), indicatorTemplate (a template key), indicatorsContainer. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "abilities/leader/ui/UIEnclosingViewEvents.h"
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

namespace brevok::Gameplays {
class ForcesBalance;
class ISkinsManager;
}  // namespace brevok::Gameplays

namespace brevok::Skills {
class ISkillsSkinsSource;
}

namespace brevok::Abilities {
class AbilityCooldownTimer;
class AbilityDurationTimer;
class LeaderAbilityService;
}  // namespace brevok::Abilities

namespace brevok::Abilities::UI {

class UIAbilityIndicatorWidget;
class UIAbilityPresenter;

class UIEnemyAbilitiesView final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    UIEnemyAbilitiesView();
    ~UIEnemyAbilitiesView() override;

    void Construct(AbilityCooldownTimer& cooldownTimer, AbilityDurationTimer& durationTimer,
                   Skills::ISkillsSkinsSource& skins, LeaderAbilityService& leaderAbilityService,
                   Gameplays::ForcesBalance& forcesBalance, Gameplays::ISkinsManager& skinsManager);

    // The presenters, in the order of their indicators.
    [[nodiscard]] const std::vector<std::unique_ptr<UIAbilityPresenter>>& Presenters() const {
        return _presenters;
    }
    // The owner's indicator; null when it has none.
    [[nodiscard]] UIAbilityIndicatorWidget* IndicatorOf(app::PlayerType owner) const;

protected:
    void OnDestroy() override;

private:
    void OnShowStarted();
    void OnHideStarted();
    void SetupIndicators();
    void Subscribe();
    void Unsubscribe();
    void Clear();
    void OnPlayerDied(app::PlayerType owner);

    platform::Ref<platform::View> _uiView;
    std::string _indicatorTemplate = "ui/battle/ability_indicator";
    platform::Ref<platform::GameObject> _indicatorsContainer;
    AbilityCooldownTimer* _cooldownTimer = nullptr;
    AbilityDurationTimer* _durationTimer = nullptr;
    Skills::ISkillsSkinsSource* _skins = nullptr;
    LeaderAbilityService* _leaderAbilityService = nullptr;
    Gameplays::ForcesBalance* _forcesBalance = nullptr;
    Gameplays::ISkinsManager* _skinsManager = nullptr;
    std::vector<std::unique_ptr<UIAbilityPresenter>> _presenters;
    std::vector<platform::Ref<UIAbilityIndicatorWidget>> _spawnedIndicators;
    bool _isEventsSubscribed = false;
    platform::SubscriptionId _died = 0;
    platform::SubscriptionId _cooldownStarted = 0;
    platform::SubscriptionId _durationStarted = 0;
    UIEnclosingViewEvents _viewEvents;
};

}  // namespace brevok::Abilities::UI
