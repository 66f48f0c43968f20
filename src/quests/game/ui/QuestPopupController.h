// The game's quests popup: spawns "PopupQuests" with its dependencies injected when none is shown,
// opens it on the requested panel and forgets it once it has hidden, so each opening is a fresh
// popup. One popup at a time; a Show while it is shown does nothing.
#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"
#include "quests/library/panel/IQuestViewController.h"

namespace platform {
class Popup;
}
namespace brevok::Menu {
class IGamePopupDiSpawnService;
}
namespace Dravik::Quests {
class UIQuestsPopup;
}

namespace brevok::Quests {

class QuestPopupController final : public Dravik::Quests::IQuestViewController {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Quests::IQuestViewController>;
    using Inject = platform::di::Inject<Menu::IGamePopupDiSpawnService&>;
    explicit QuestPopupController(Menu::IGamePopupDiSpawnService& popupSpawnService);
    ~QuestPopupController() override;
    QuestPopupController(const QuestPopupController&) = delete;
    QuestPopupController& operator=(const QuestPopupController&) = delete;

    // Spawns and shows the popup on the collection's panel (empty: the default one), then raises
    // PopupShown; nothing when a popup is shown or the popup cannot be spawned (logged).
    void Show(const std::string& collectionId) override;
    // Starts hiding the shown popup; nothing when there is none.
    void Hide() override;
    // A popup is shown (or still hiding).
    [[nodiscard]] bool IsShown() const;

    // After each Show that opened a popup.
    platform::Event<> PopupShown;

private:
    void OnPopupHidden();

    Menu::IGamePopupDiSpawnService& _popupSpawnService;
    platform::Ref<Dravik::Quests::UIQuestsPopup> _popup;
    platform::Ref<platform::Popup> _uiPopup;
    platform::SubscriptionId _hiddenSubscription = 0;
};

}  // namespace brevok::Quests
