// The play button: a click asks the game starter for the campaign level, or for the PvP tab when
// the template sets isPvp. Lives on the button's object.
#pragma once

#include "battle/progress/ILevelProvider.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
}

namespace brevok::Menu {

class IGameStarterService;

class UIGameStartButtonClickInvoker final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(IGameStarterService& gameStarterService) { _gameStarterService = &gameStarterService; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnClicked();

    bool _isPvp = false;
    platform::Ref<platform::Button> _button;
    IGameStarterService* _gameStarterService = nullptr;
    platform::SubscriptionId _clicked = 0;
};

// Shows the campaign's current level in the Text on its object (term with {VALUE}), kept current
// through LevelNumChanged.
class UILevelNumberText final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(brevok::Gameplays::ILevelProvider& levels);

protected:
    void OnDestroy() override;

private:
    void Apply(int level);

    brevok::Gameplays::ILevelProvider* _levels = nullptr;
    platform::SubscriptionId _changed = 0;
};

}  // namespace brevok::Menu
