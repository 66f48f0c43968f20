// The PvP tab's leaderboard button: a click raises OpenLeaderboard of the PVP stream, which the
// menu flow answers with the leaderboard screen. Uses the Button on its own node.
#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform
namespace brevok::Gameplays {
class EventUIDispatcher;
}

namespace brevok::Pvp::Leaderboards::UI {

class UIPvpLeaderboardButton final : public platform::Component {
public:
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(Gameplays::EventUIDispatcher& ui);

protected:
    void OnDestroy() override;

private:
    platform::Ref<platform::Button> _button;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::Pvp::Leaderboards::UI
