// The battle HUD's enemies-left counter: at each level change the slider's maximum and the owner
// count become the stage's spawn count; each change of the count of owners in play moves the slider
// one step per owner out (max - n + 1 of max) and shows the format filled with n - 1, the enemies
// left. Listens from its first frame until destroyed. Template fields: slider (node path of a
// ProgressIndicator), label (node path of a Text), stringFormat ("{0}" is the number).
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Gameplays {
class ForcesBalance;
class LevelController;
}  // namespace brevok::Gameplays

namespace brevok::UIKit {

class UIPlayersLeftBalance final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Gameplays::ForcesBalance& forcesBalance, Gameplays::LevelController& levelController);

    void OverrideStringFormat(std::string format) { _stringFormat = std::move(format); }
    [[nodiscard]] int MaxPlayers() const { return _maxPlayers; }
    [[nodiscard]] int CurrentPlayers() const { return _currentPlayers; }
    // The slider's value as steps of MaxPlayers.
    [[nodiscard]] int SliderSteps() const { return _sliderSteps; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLevelChanged();
    void OnPlayerCountChanged(int count);
    void Show(int sliderSteps, int enemies);

    std::string _slider;
    std::string _label;
    std::string _stringFormat = "{0} ENEMY LEFT";
    Gameplays::ForcesBalance* _forcesBalance = nullptr;
    Gameplays::LevelController* _levelController = nullptr;
    int _maxPlayers = 0;
    int _currentPlayers = 0;
    int _sliderSteps = 0;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::UIKit
