// Brings an offer popup's content in: the OrchestratorAnimationEntity components on this object,
// in order. When the popup starts to show every entry sets its "on start" values; when it has
// finished showing, five passes start every entry's fade, then scale, active state, module command
// and move, each after its entry's delay (game time). Nothing happens on hide; destroying the
// widget cancels what waits. Its popup drives it.
#pragma once

#include <vector>

#include "offers/ui/BaseUIOfferWidget.h"
#include "platform/scene/Ref.h"

namespace platform {
class ComponentRegistry;
}
namespace brevok::UIKit {
class OrchestratorAnimationEntity;
}

namespace brevok::OfferSystem::UI {

class UIOfferAnimationsOrchestratorWidget final : public BaseUIOfferWidget {
public:
    static void Register(platform::ComponentRegistry& registry);

    [[nodiscard]] const std::vector<platform::Ref<UIKit::OrchestratorAnimationEntity>>& AnimationEntities() const {
        return _animationEntities;
    }

    void OnShowStarted() override;
    void OnShowFinished() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::vector<platform::Ref<UIKit::OrchestratorAnimationEntity>> _animationEntities;
};

}  // namespace brevok::OfferSystem::UI
