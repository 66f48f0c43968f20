// The battle HUD's fog-of-war notice: its content shows from the pre-start of a fog-of-war battle
// (or while one runs when the widget is enabled) to the battle's stop or its level's unload. It
// listens only while it is both injected and enabled. Template field: content (the node shown and
// hidden; none: the widget shows nothing). Main thread only.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
class GameObject;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {
class GameplayStateController;
class ILevelController;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::BattleModifiers {

class BattleModifierService;

class UIFogOfWarPopulationWidgetController final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(BattleModifierService& battleModifierService,
                   GameplayStateController& gameplayStateController, ILevelController& levelController);

    // Whether the content is shown now.
    [[nodiscard]] bool IsContentShown() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void EnableStep();
    void DisableStep();
    void Refresh();
    void SetContentShown(bool isShown);
    [[nodiscard]] platform::GameObject* Content() const;

    platform::Ref<platform::GameObject> _content;
    BattleModifierService* _battleModifierService = nullptr;
    GameplayStateController* _gameplayStateController = nullptr;
    ILevelController* _levelController = nullptr;
    bool _isInjected = false;
    bool _isEnabled = false;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays::BattleModifiers
