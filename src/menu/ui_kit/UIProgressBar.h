// The battle's force bar: one pooled segment per owner in play, in the order the owners appeared,
// each easing toward the owner's full fighter amount, so the segments show the owners' shares of
// all fighters. Segments come when an owner appears, go when it disappears and all go when the
// battle stops. It works once both injected and enabled, whichever comes last; disabling keeps the
// segments but stops listening, and the next enable rebuilds the bar. A frame allocates nothing.
// Template fields: container (node path of the horizontal layout), fillerTemplate (segment key).
#pragma once

#include <array>
#include <string>

#include "app/types/PlayerType.h"
#include "menu/ui_kit/PlayerFillerSpawner.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace platform {
class Clock;
class ComponentRegistry;
class GameObject;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {
class ForcesBalance;
class GameplayStateController;
class ISkinsManager;
}  // namespace brevok::Gameplays

namespace brevok::UIKit {

class UIPlayerUnitsFiller;

class UIProgressBar final : public platform::Component {
public:
    static constexpr std::size_t OwnerSlots = 9;

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Gameplays::ForcesBalance& forcesBalance, Gameplays::ISkinsManager& skinsManager,
                   Gameplays::GameplayStateController& gameplayStateController, platform::Clock& clock);

    // The owner's segment; null when it has none.
    [[nodiscard]] UIPlayerUnitsFiller* Filler(app::PlayerType owner) const;
    [[nodiscard]] int FillerCount() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnInjectedEnable();
    void AddPlayer(app::PlayerType owner);
    void RemovePlayer(app::PlayerType owner);
    void Clear();
    [[nodiscard]] static int Slot(app::PlayerType owner);

    std::string _container;
    std::string _fillerTemplate = "ui/battle/force_segment";
    Gameplays::ForcesBalance* _forcesBalance = nullptr;
    Gameplays::ISkinsManager* _skinsManager = nullptr;
    Gameplays::GameplayStateController* _gameplayStateController = nullptr;
    platform::Clock* _clock = nullptr;
    PlayerFillerSpawner _playerFillerSpawner;
    std::array<UIPlayerUnitsFiller*, OwnerSlots> _fillers{};
    platform::SubscriptionBag _subscriptions;
    bool _isInjected = false;
    bool _isEnabled = false;
};

}  // namespace brevok::UIKit
