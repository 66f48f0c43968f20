// A button of the main menu's dev/albums row, for runs no hand plays: its "action" field says what
// a press does through the dev actions ("open_next", "expire", "turn"). Hidden unless the dev
// buttons are bound.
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

namespace brevok::App::Albums::DevTools {

class AlbumsDevActions;

// Bound only in development runs that no hand can play.
class AlbumsDevButtons final {
public:
    using Inject = platform::di::Inject<>;
};

class UIAlbumsDevButton final : public platform::Component {
public:
    static constexpr const char* OpenNextAction = "open_next";
    static constexpr const char* ExpireAction = "expire";
    static constexpr const char* TurnAction = "turn";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Construct(AlbumsDevActions& actions, AlbumsDevButtons* enabled);
    // What a press does, also without a Button.
    void Press();

protected:
    void OnDestroy() override;

private:
    std::string _action = OpenNextAction;
    AlbumsDevActions* _actions = nullptr;
    platform::Ref<platform::Button> _button;
    platform::SubscriptionId _clicked = 0;
};

}  // namespace brevok::App::Albums::DevTools
