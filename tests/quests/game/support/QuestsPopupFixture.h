// The quests popup over the real quest library and trophy road on the menu's headless UI: the
// shipped popup, panel, item, effect and marker templates, the quest plug-ins of TrophyRoadRig
// (kills counted by the test, a switchable unlock condition, a GO action that kills, a coins
// granter, recording analytics), QuestPopupController and the item pool. A test builds its
// collections and roads, then Start, then opens the popup.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "menu/MenuUiFixture.h"
#include "platform/core/Random.h"
#include "quests/library/config/QuestsCollectionConfig.h"
#include "quests/library/support/QuestsLibraryRig.h"
#include "quests/trophy_road/config/TrophyRoadConfig.h"
#include "quests/trophy_road/support/TrophyRoadRig.h"

namespace Dravik::Quests {
class QuestClickController;
class QuestSystemsController;
class QuestWrapper;
class QuestsContainer;
class QuestsStateUpdater;
class UIQuestContentController;
class UIQuestPanelSwitcher;
class UIQuestsPopup;
namespace TrophyRoad {
class TrophyRoadPointsHandler;
class TrophyRoadRewardWrapper;
}  // namespace TrophyRoad
}  // namespace Dravik::Quests
namespace brevok::Quests {
class QuestPopupController;
}

namespace quests_tests {

// A GO action whose availability the test switches.
class SwitchClick final : public Dravik::Quests::BaseQuestClickData {
public:
    [[nodiscard]] std::string GetName() const override { return "switch"; }
    [[nodiscard]] std::shared_ptr<BaseQuestClickData> Clone() const override {
        return std::make_shared<SwitchClick>(*this);
    }
};

class SwitchClickBehaviour final : public Dravik::Quests::BaseQuestClickBehaviour<SwitchClick> {
public:
    using Interfaces = platform::di::Interfaces<Dravik::Quests::IQuestClickExecute>;
    void SetAvailable(bool isAvailable) {
        available = isAvailable;
        InvokeExecuteAvailabilityChanged(available);
    }
    bool available = true;
    int executed = 0;

protected:
    void Execute(const SwitchClick&) override { ++executed; }
    [[nodiscard]] bool CanExecute(const SwitchClick&) const override { return available; }
};

// A quest of `kills` kills with its weight, trophy points and GO actions.
[[nodiscard]] Dravik::Quests::QuestConfig PanelQuest(const std::string& id, int weight, int trophyPoints,
                                                     int kills = 1,
                                                     Dravik::Quests::QuestConfig::ClickBehaviours clicks = {},
                                                     Dravik::Quests::QuestConfig::Targets targets = {});

class QuestsPopupFixture : public menu_tests::MenuUiFixture {
protected:
    // Closes the quests popup first, as a player would, so the road's markers leave their services.
    ~QuestsPopupFixture() override;

    // Binds everything and starts the container; then activates every collection unless told not to.
    void Start(std::vector<Dravik::Quests::QuestsCollectionConfig> collections,
               std::vector<Dravik::Quests::TrophyRoad::TrophyRoadConfig> roads, bool activate = true);
    // An injected instance of the template text on the canvas, destroyed with it.
    platform::GameObject& Make(std::string_view templateText);
    // The open popups with a T on their root, oldest first.
    template <class T>
    std::vector<T*> Open() {
        std::vector<T*> found;
        for (platform::Popup* popup : OpenPopups()) {
            if (T* component = popup->GetGameObject().GetComponent<T>()) {
                found.push_back(component);
            }
        }
        return found;
    }
    // Shows the popup through the controller and lets it open.
    void Open(const std::string& collectionId = "");
    void Close();

    [[nodiscard]] Dravik::Quests::UIQuestsPopup* Popup() const;
    [[nodiscard]] Dravik::Quests::UIQuestPanelSwitcher& Switcher() const;
    // The list of the shown panel; fails the test when no panel is shown.
    [[nodiscard]] Dravik::Quests::UIQuestContentController& List() const;
    // The quest ids of the shown list, top to bottom.
    [[nodiscard]] std::vector<std::string> Order() const;
    // The ids of the shown items' quests by their place on screen, top to bottom.
    [[nodiscard]] std::vector<std::string> OrderOnScreen() const;

    [[nodiscard]] Dravik::Quests::QuestWrapper& Quest(const std::string& collectionId, const std::string& id);
    [[nodiscard]] Dravik::Quests::TrophyRoad::TrophyRoadPointsHandler& Points(
        const std::string& collectionId);
    [[nodiscard]] Dravik::Quests::TrophyRoad::TrophyRoadRewardWrapper& Reward(const std::string& collectionId,
                                                                              const std::string& id);
    // Counts kills into the collection's quests until the quest is completed.
    void Complete(const std::string& collectionId, const std::string& id);
    [[nodiscard]] Dravik::Quests::QuestsStateUpdater& States();
    [[nodiscard]] Dravik::Quests::QuestClickController& Clicks();
    [[nodiscard]] Dravik::Quests::QuestSystemsController& Systems();
    [[nodiscard]] brevok::Quests::QuestPopupController& Controller();
    [[nodiscard]] OpenTargetProvider& Targets();
    [[nodiscard]] SwitchClickBehaviour& Switch();
    [[nodiscard]] RecordingAnalytics& Analytics();

    ManualLocalClock _localClock;
    platform::Random _random{11};
};

}  // namespace quests_tests
