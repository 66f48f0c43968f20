// The rules popup ("UIDailyOperationsRulesPopup"), whose Show ends when it starts closing (a newer
// Show cancels the older wait), and the modifier info popup
// ("UIModifierInfoForDailyOperationsPopup"). Each has its Popup on the same object; the info popup's
// field: modifierInfoWidget.
#pragma once

#include <optional>

#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"

namespace platform {
class Popup;
}
namespace brevok::Gameplays::BattleModifiers {
struct ModifierVisualData;
}

namespace brevok::App::DailyOperations::UI {

class UIModifierInfoWidget;

class UIDailyOperationsRulesPopup final : public platform::Component {
public:
    static constexpr const char* POPUP_NAME = "UIDailyOperationsRulesPopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    platform::Task<void> Show();
    void Hide();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Popup> _uiPopup;
    std::optional<platform::TaskCompletionSource<void>> _showCompletionSource;
    platform::SubscriptionId _hideStarted = 0;
};

class UIModifierInfoForDailyOperationsPopup final : public platform::Component {
public:
    static constexpr const char* POPUP_NAME = "UIModifierInfoForDailyOperationsPopup";
    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    void Show(const Gameplays::BattleModifiers::ModifierVisualData& visualData);
    void SetData(const Gameplays::BattleModifiers::ModifierVisualData& visualData);

private:
    platform::Ref<UIModifierInfoWidget> _modifierInfoWidget;
};

}  // namespace brevok::App::DailyOperations::UI
