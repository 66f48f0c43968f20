// The popup that announces a completed quest ("UIQuestCompletePopup"): it shows the quest through
// its quest item and ends its show when it starts to hide (its close button hides it). Template
// fields: "popup", "questItem", "closeButton".
#pragma once

#include <optional>
#include <string_view>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class ComponentRegistry;
class Popup;
}  // namespace platform

namespace Dravik::Quests {
class QuestWrapper;
class UIQuestItem;
}  // namespace Dravik::Quests

namespace brevok::Quests::UI {

class UIQuestCompletePopup final : public platform::Component {
public:
    static constexpr std::string_view POPUP_NAME = "UIQuestCompletePopup";

    static void Register(platform::ComponentRegistry& registry);

    // Shows the quest; completes when the popup starts hiding, canceled through the token (or by a
    // later Show, or when the popup goes away first).
    platform::Task<void> Show(Dravik::Quests::QuestWrapper& quest, platform::CancellationToken token = {});
    void Hide();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    platform::Ref<platform::Popup> _popup;
    platform::Ref<Dravik::Quests::UIQuestItem> _questItem;
    platform::Ref<platform::Button> _closeButton;
    std::optional<platform::TaskCompletionSource<void>> _showCompletionSource;
    platform::SubscriptionId _hideStarted = 0;
    platform::SubscriptionId _closeClicked = 0;
};

}  // namespace brevok::Quests::UI
