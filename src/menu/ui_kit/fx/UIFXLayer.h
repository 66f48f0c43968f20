// The layer over every screen on which UI effects fly; it hands itself to the effects player. Parts:
// "fallback" (where effects with no counter to reach land; the layer's centre when missing).
#pragma once

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"

namespace brevok::Menu {

class UIFXPlayer;

class UIFXLayer final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(UIFXPlayer& player);

protected:
    void OnDestroy() override;

private:
    UIFXPlayer* _player = nullptr;
};

}  // namespace brevok::Menu
