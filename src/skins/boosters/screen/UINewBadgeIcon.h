// The "new" badge of a skin card: shown (alpha 1) only when the badge is enabled, the player held no
// fragment of the skin before this card and the new-skin state says the skin's badge shows; hidden
// (alpha 0) otherwise. Field: "canvasGroup" (its own CanvasGroup when unset).
#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Quenby::SkinSystem {
class Skin;
}
namespace platform {
class CanvasGroup;
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::Skins {
class NewStateSkinController;
}

namespace brevok::Boosters {

class UINewBadgeIcon final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(Skins::NewStateSkinController& newStateSkinController);

    // A null skin hides the badge.
    void Setup(const Quenby::SkinSystem::Skin* skin, int totalFragmentsBeforeReward, bool isEnabled);
    [[nodiscard]] bool IsVisible() const { return _isVisible; }

private:
    platform::Ref<platform::CanvasGroup> _canvasGroup;
    Skins::NewStateSkinController* _newStateSkinController = nullptr;
    bool _isVisible = false;
};

}  // namespace brevok::Boosters
