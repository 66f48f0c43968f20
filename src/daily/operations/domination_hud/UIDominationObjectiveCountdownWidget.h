// The dominator's hold countdown on the battle HUD: while a battle runs under domination and an
// owner dominates, the whole seconds left of its hold (rounded up) in the owner's colour. Each time
// the number would go down it bumps: the text scales up to _endTextSize over half of
// _textAnimationDuration, takes the new number at the peak and scales back. A new dominator or hold
// end re-shows it at once, without a bump; the same dominator with a hold end within float tolerance
// changes nothing. It runs on the battle's clock, so a paused battle holds it, and formats its text
// only when the number changes. Template fields: _container, _layoutElement, _countdownText,
// _countdownContainer, _endTextSize, _textAnimationDuration. Main thread only.
#pragma once

#include <climits>

#include "app/types/PlayerType.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"

namespace platform {
class ComponentRegistry;
class GameObject;
class LayoutElement;
class Text;
class Transform;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {
class BattleClock;
class CombatObjectivesService;
class ISkinsManager;
}  // namespace brevok::Gameplays
namespace brevok::Gameplays::CombatObjectives {
class DominationObjectiveRuntime;
struct DominationObjectiveSnapshot;
}  // namespace brevok::Gameplays::CombatObjectives

namespace brevok::App::DailyOperations::UI {

class UIDominationObjectiveCountdownWidget final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(Gameplays::CombatObjectivesService& combatObjectivesService,
                   Gameplays::CombatObjectives::DominationObjectiveRuntime& dominationRuntime,
                   Gameplays::ISkinsManager& skinsManager, Gameplays::BattleClock& clock);

    // Shows the snapshot's hold (unless it is the one shown), or hides outside domination, for an
    // inactive snapshot or without a dominator.
    void Refresh(const Gameplays::CombatObjectives::DominationObjectiveSnapshot& snapshot);
    // Shows the snapshot's dominator and hold at once; a running bump goes on.
    void Show(const Gameplays::CombatObjectives::DominationObjectiveSnapshot& snapshot);
    // Hides, stops the bump and forgets the hold.
    void Hide();

    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    [[nodiscard]] app::PlayerType CurrentDominator() const { return _currentDominator; }
    // The number shown, or on its way at the bump's peak; INT_MAX while hidden.
    [[nodiscard]] int LastDisplayedValue() const { return _lastDisplayedValue; }
    [[nodiscard]] bool IsBumping() const;
    // How many times the text was written.
    [[nodiscard]] int TextWriteCount() const { return _textWriteCount; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Unsubscribe();
    // The whole seconds left of the hold, rounded up, never below 0.
    [[nodiscard]] int RemainingTime() const;
    void Bump(int value);
    void WriteText(int value);
    void SetScale(float scale);

    platform::Ref<platform::GameObject> _container;
    platform::Ref<platform::LayoutElement> _layoutElement;
    platform::Ref<platform::Text> _countdownText;
    platform::Ref<platform::GameObject> _countdownContainer;
    float _endTextSize = 1.3f;
    float _textAnimationDuration = 0.4f;
    Gameplays::CombatObjectivesService* _combatObjectivesService = nullptr;
    Gameplays::CombatObjectives::DominationObjectiveRuntime* _dominationRuntime = nullptr;
    Gameplays::ISkinsManager* _skinsManager = nullptr;
    Gameplays::BattleClock* _clock = nullptr;
    platform::SubscriptionId _objectiveChanged = 0;
    platform::SubscriptionId _snapshotChanged = 0;
    bool _isInjected = false;
    bool _isEnabled = false;
    bool _isVisible = false;
    app::PlayerType _currentDominator = app::PlayerType::Neutral;
    double _currentHoldEndGameTime = 0.0;
    int _lastDisplayedValue = INT_MAX;
    platform::Sequence _scaleTween;
    int _textWriteCount = 0;
};

}  // namespace brevok::App::DailyOperations::UI
