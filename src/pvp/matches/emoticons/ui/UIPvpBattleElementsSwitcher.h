// Shows its elements (node references) only while the loaded level is a PvP battle: checked each
// time it is enabled and whenever a level is loaded. The battle screen is one for every mode; the
// emoji picker and bubbles belong to PvP alone. Field: elements.
#pragma once

#include <vector>

#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace brevok::Gameplays {
class ILevelController;
}

namespace brevok::Pvp::Emoticons::UI {

class UIPvpBattleElementsSwitcher final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Gameplays::ILevelController& levels);
    void CheckVisibleStates();

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::vector<platform::Ref<platform::GameObject>> _elements;
    Gameplays::ILevelController* _levels = nullptr;
    platform::SubscriptionId _levelChanged = 0;
};

}  // namespace brevok::Pvp::Emoticons::UI
