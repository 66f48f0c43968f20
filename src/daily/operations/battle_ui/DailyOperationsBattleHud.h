// Puts the daily operation's HUD (the template HUD_TEMPLATE: target line, modifier block, countdown
// column, domination rows and hold countdown) into the battle screen (view BATTLE/HUD) while the
// mode's battle scene is loaded, injected from that scene's container, and takes it away when the
// scene goes. Without a battle screen it logs an error and the battle runs without it. Main thread.
#pragma once

#include <string_view>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class UiSystem;
namespace di {
class Container;
}
}  // namespace platform

namespace brevok::App::DailyOperations::UI {

class DailyOperationsBattleHud final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr std::string_view HUD_TEMPLATE = "ui/battle/daily_operation_hud";
    static constexpr std::string_view SCREEN_CATEGORY = "BATTLE";
    static constexpr std::string_view SCREEN_NAME = "HUD";

    using Inject = platform::di::Inject<platform::UiSystem&, platform::di::Container&>;
    DailyOperationsBattleHud(platform::UiSystem& ui, platform::di::Container& container);
    DailyOperationsBattleHud(const DailyOperationsBattleHud&) = delete;
    DailyOperationsBattleHud& operator=(const DailyOperationsBattleHud&) = delete;

    void Initialize() override;
    void Dispose() override;

    // The HUD put into the battle screen; null before Initialize, after Dispose or without a screen.
    [[nodiscard]] platform::GameObject* Hud() const { return _hud.Get(); }

private:
    platform::UiSystem& _ui;
    platform::di::Container& _container;
    platform::Ref<platform::GameObject> _hud;
};

}  // namespace brevok::App::DailyOperations::UI
