// A burst of confetti over its object's rectangle each time the object is switched on: coloured
// pieces rise from the top third in a fan, fall past the bottom spinning and go out. Pieces are made once
// and reused. Field "pieces" (count, 36).
#pragma once

#include "app/random/RandomExtensions.h"
#include "menu/ui_kit/ConfettiBurst.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace platform {
class TweenManager;
}  // namespace platform

namespace project::Rewards {

class UIConfettiBurst final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(platform::TweenManager& tweens);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Burst();

    int _pieceCount = 36;
    platform::TweenManager* _tweens = nullptr;
    brevok::Menu::ConfettiBurst _confetti{brevok::Menu::ConfettiLook{},
                                          app::RandomExtensions::CreateGenerator()};
};

}  // namespace project::Rewards
