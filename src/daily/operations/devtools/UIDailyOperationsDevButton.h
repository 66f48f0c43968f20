// A button of the main menu's daily_ops dev row, for runs no hand plays: its "action" field says
// what a press does through the dev actions ("check", "mission" with "missionNumber", "reroll").
// Hidden unless the dev buttons are bound.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Inject.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
}

namespace brevok::App::DailyOperations::DevTools {

class DailyOperationsDevActions;

// Bound only in development runs that no hand can play.
class DailyOperationsDevButtons final {
public:
    using Inject = platform::di::Inject<>;
};

class UIDailyOperationsDevButton final : public platform::Component {
public:
    static constexpr const char* CheckAction = "check";
    static constexpr const char* MissionAction = "mission";
    static constexpr const char* RerollAction = "reroll";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(DailyOperationsDevActions& actions, DailyOperationsDevButtons* enabled);
    // What a press does, also without a Button.
    void Press();

protected:
    void OnDestroy() override;

private:
    std::string _action = CheckAction;
    int _missionNumber = 1;
    DailyOperationsDevActions* _actions = nullptr;
    platform::Ref<platform::Button> _button;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::App::DailyOperations::DevTools
