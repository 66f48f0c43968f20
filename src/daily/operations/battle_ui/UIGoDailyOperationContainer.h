// The daily operation's start panel on the countdown: the objective's name and picture, and either
// the objective's description (no modifier) or the modifier's texts in its place. Filled each time it
// is enabled once injected; it does not follow later changes. Template fields: _objectiveInfoWidget,
// _modifierInfoWidget (the nodes holding those widgets). Main thread only.
#pragma once

#include "battle_rules/modifiers/EBattleModifierType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {
class CombatObjectivesService;
class CombatObjectivesVisualConfig;
}  // namespace brevok::Gameplays
namespace brevok::Gameplays::BattleModifiers {
class BattleModifierService;
class BattleModifiersVisualConfig;
}  // namespace brevok::Gameplays::BattleModifiers

namespace brevok::App::DailyOperations::UI {

class UICombatObjectiveInfoWidget;
class UIModifierInfoWidget;

class UIGoDailyOperationContainer final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(Gameplays::BattleModifiers::BattleModifierService& battleModifierService,
                   Gameplays::CombatObjectivesService& combatObjectivesService,
                   const Gameplays::BattleModifiers::BattleModifiersVisualConfig& battleModifiersVisualConfig,
                   const Gameplays::CombatObjectivesVisualConfig& combatObjectivesVisualConfig);

    // Shows the current objective's visual data, or hides the objective widget under NONE. A type
    // without visual data throws the visual config's error.
    void RefreshObjectiveData();
    // Shows the current modifier (hiding the objective's description), or hides it and shows the
    // description under NONE. A type without visual data throws the visual config's error.
    void RefreshModifierData();
    // The modifier the battle runs under; NONE without one.
    [[nodiscard]] Gameplays::BattleModifiers::EBattleModifierType GetCurrentModifierType() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnInjectedEnable();
    void OnInjectedDisable();

    platform::Ref<UICombatObjectiveInfoWidget> _objectiveInfoWidget;
    platform::Ref<UIModifierInfoWidget> _modifierInfoWidget;
    Gameplays::BattleModifiers::BattleModifierService* _battleModifierService = nullptr;
    Gameplays::CombatObjectivesService* _combatObjectivesService = nullptr;
    const Gameplays::BattleModifiers::BattleModifiersVisualConfig* _battleModifiersVisualConfig = nullptr;
    const Gameplays::CombatObjectivesVisualConfig* _combatObjectivesVisualConfig = nullptr;
    bool _isInjected = false;
    bool _isEnabled = false;
};

}  // namespace brevok::App::DailyOperations::UI
