// Shows or hides battle HUD parts by the battle's combat objective: in HideFor mode the targets hide
// while the objective is one of the listed ones, in ShowOnlyFor mode they show only then. Refreshed
// at its injected enable, on objective changes and at pre-start; a stop (and a disable) shows every
// target again. Template fields: targets (node paths), mode (0 HideFor, 1 ShowOnlyFor), objectives
// (objective type values).
#pragma once

#include <string>
#include <vector>

#include "battle/objectives/CombatObjectives.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {
class CombatObjectivesService;
class GameplayStateController;
}  // namespace brevok::Gameplays

namespace brevok::UIKit {

class UIObjectiveTypeVisibilityController final : public platform::Component {
public:
    enum class EMode { HideFor = 0, ShowOnlyFor = 1 };

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Gameplays::CombatObjectivesService& combatObjectivesService,
                   Gameplays::GameplayStateController& gameplayStateController);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInjectedEnable();
    void Refresh();
    void SetTargetsActive(bool active);

    std::vector<std::string> _targets;
    EMode _mode = EMode::HideFor;
    std::vector<Gameplays::ECombatObjectiveType> _objectives;
    Gameplays::CombatObjectivesService* _combatObjectivesService = nullptr;
    Gameplays::GameplayStateController* _gameplayStateController = nullptr;
    platform::SubscriptionBag _subscriptions;
    bool _isInjected = false;
    bool _isEnabled = false;
};

}  // namespace brevok::UIKit
