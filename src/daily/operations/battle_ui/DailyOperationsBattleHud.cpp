/*
 * Looks up the battle screen, makes the HUD under that screen's object and keeps a Ref to it until
 * Dispose. Each failed step logs an error and returns with _hud still empty, a state that Dispose
 * accepts.
 */
#include "daily/operations/battle_ui/DailyOperationsBattleHud.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/View.h"
#include "platform/ui/ViewRegistry.h"

namespace brevok::App::DailyOperations::UI {

DailyOperationsBattleHud::DailyOperationsBattleHud(platform::UiSystem& ui, platform::di::Container& container)
    : _ui(ui), _container(container) {}

void DailyOperationsBattleHud::Initialize() {
    platform::View* screen = _ui.Views().Find(SCREEN_CATEGORY, SCREEN_NAME);
    if (screen == nullptr) {
        platform::Log::Error("DailyOperationsBattleHud", "Initialize",
                             "there is no battle screen to put '" + std::string(HUD_TEMPLATE) + "' in");
        return;
    }
    platform::GameObject* hud = _ui.Instantiate(HUD_TEMPLATE, screen->GetGameObject(), &_container);
    if (hud == nullptr) {
        platform::Log::Error("DailyOperationsBattleHud", "Initialize",
                             "'" + std::string(HUD_TEMPLATE) + "' could not be made");
        return;
    }
    // Reached only after both checks, so Hud() gives null after any failure above.
    _hud = platform::Ref<platform::GameObject>(hud);
}

void DailyOperationsBattleHud::Dispose() {
    // After a failed Initialize or an earlier Dispose the Ref yields null, and there is nothing to
    // destroy.
    if (platform::GameObject* hud = _hud.Get()) {
        platform::Destroy(*hud);
    }
    _hud.Reset();
}

}  // namespace brevok::App::DailyOperations::UI
