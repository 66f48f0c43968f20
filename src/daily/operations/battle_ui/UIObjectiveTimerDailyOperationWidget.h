// The HUD's countdown row of the objective: follows the objective timer while enabled and injected,
// and shows only an active, counting-down snapshot whose objective has an enabled timer visual.
// Hidden, it leaves the layout. Template fields: _timerWidget (the row), _layoutElement. Main thread.
#pragma once

#include "daily/operations/battle_ui/UIBaseTimerDailyOperationWidget.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class LayoutElement;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {
class CombatObjectivesVisualConfig;
class ObjectiveTimerService;
struct ObjectiveTimerSnapshot;
struct ObjectiveTimerVisualData;
}  // namespace brevok::Gameplays

namespace brevok::App::DailyOperations::UI {

class UITimerDailyOperationWidget;

class UIObjectiveTimerDailyOperationWidget final : public UIBaseTimerDailyOperationWidget {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(Gameplays::ObjectiveTimerService& objectiveTimerService,
                   const Gameplays::CombatObjectivesVisualConfig& combatObjectivesVisualConfig);

    // Shows or hides the row as the snapshot says. A type without visual data throws the visual
    // config's error.
    void ApplyObjectiveTimerSnapshot(const Gameplays::ObjectiveTimerSnapshot& snapshot);
    // Brings the row into the layout with the visual's title and remainingSeconds to go.
    void ApplyShow(const Gameplays::ObjectiveTimerVisualData& visual, double remainingSeconds);
    // Takes the row out of the layout and hides it.
    void ApplyHide();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Ref<UITimerDailyOperationWidget> _timerWidget;
    platform::Ref<platform::LayoutElement> _layoutElement;
    const Gameplays::CombatObjectivesVisualConfig* _combatObjectivesVisualConfig = nullptr;
    Gameplays::ObjectiveTimerService* _objectiveTimerService = nullptr;
    platform::SubscriptionId _changed = 0;
    bool _isInjected = false;
    bool _isEnabled = false;
};

}  // namespace brevok::App::DailyOperations::UI
