/*
 * Passes a button click up through two events, first the tab's and then the controller's, and
 * switches a tab's look on request. A click alone changes no look; that takes a call to
 * ChangeTabActiveState. The controller collects its tabs in Awake and drops them in OnDestroy, so
 * a lookup outside that span finds nothing.
 */
#include "quests/library/panel/UIQuestTabsController.h"

#include <algorithm>
#include <cctype>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"

namespace Dravik::Quests {

namespace {

// This form of std::equal takes both ends, so strings of different length are unequal and a mere
// prefix does not match. The unsigned char parameters matter because std::tolower is undefined for
// negative values other than EOF.
bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

}  // namespace

void UIQuestTab::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIQuestTab>("UIQuestTab")
        .Field("activeContainer", &UIQuestTab::_activeContainer)
        .Field("inactiveContainer", &UIQuestTab::_inactiveContainer)
        .Field("button", &UIQuestTab::_button)
        .Field("collectionId", &UIQuestTab::_questsCollectionId);
}

void UIQuestTab::Awake() {
    if (platform::Button* button = _button.Get()) {
        _clickSubscription = button->Clicked.Subscribe([this] { TabClicked.Invoke(*this); });
    }
}

void UIQuestTab::OnDestroy() {
    if (platform::Button* button = _button.Get()) {
        button->Clicked.Unsubscribe(_clickSubscription);
    }
}

void UIQuestTab::ChangeState(bool isActive) {
    // Either container may be absent; the other is still switched, and when both exist exactly one
    // of them is set active.
    if (platform::GameObject* active = _activeContainer.Get()) {
        active->SetActive(isActive);
    }
    if (platform::GameObject* inactive = _inactiveContainer.Get()) {
        inactive->SetActive(!isActive);
    }
}

void UIQuestTabsController::Register(platform::ComponentRegistry& registry) {
    registry.Register<UIQuestTabsController>("UIQuestTabsController")
        .Field("tabs", &UIQuestTabsController::_tabNodes);
}

void UIQuestTabsController::Awake() {
    for (const platform::Ref<platform::GameObject>& node : _tabNodes) {
        UIQuestTab* tab = node.Get() != nullptr ? node->GetComponent<UIQuestTab>() : nullptr;
        if (tab == nullptr) {
            continue;
        }
        // The id is kept beside the tab because OnDestroy needs it to remove this very handler,
        // which captures the controller and must not outlive it.
        const platform::SubscriptionId id =
            tab->TabClicked.Subscribe([this](UIQuestTab& clicked) { TabClicked.Invoke(clicked); });
        _tabs.emplace_back(platform::Ref<UIQuestTab>(tab), id);
    }
}

void UIQuestTabsController::OnDestroy() {
    for (auto& [tab, id] : _tabs) {
        // A tab whose reference no longer resolves is skipped, as there is nothing left to
        // unsubscribe from.
        if (UIQuestTab* alive = tab.Get()) {
            alive->TabClicked.Unsubscribe(id);
        }
    }
    _tabs.clear();
}

UIQuestTab* UIQuestTabsController::FindTab(const std::string& collectionId) const {
    // The search follows the order of the configured nodes, so the first tab wins when two share
    // an id.
    for (const auto& [tab, id] : _tabs) {
        if (UIQuestTab* alive = tab.Get();
            alive != nullptr && EqualsIgnoringCase(alive->QuestsCollectionId(), collectionId)) {
            return alive;
        }
    }
    return nullptr;
}

void UIQuestTabsController::ChangeTabActiveState(const std::string& collectionId, bool isActive) {
    if (UIQuestTab* tab = FindTab(collectionId)) {
        tab->ChangeState(isActive);
    }
}

}  // namespace Dravik::Quests
