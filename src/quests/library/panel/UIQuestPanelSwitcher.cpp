/*
 * Keeps at most one quest panel chosen at a time, following the popup's show and hide events and
 * the clicks on its tabs. Each path first hides all panels and then activates the one found by
 * collection id. Both steps go through ChangePanelActiveState, which keeps the panel, the
 * remembered active panel, the analytics and the tab in step.
 */
#include "quests/library/panel/UIQuestPanelSwitcher.h"

#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"
#include "quests/library/analytics/QuestsAnalyticsBridge.h"
#include "quests/library/panel/UIQuestPanelController.h"
#include "quests/library/panel/UIQuestTabsController.h"

namespace Dravik::Quests {

void UIQuestPanelSwitcher::Register(platform::ComponentRegistry& registry,
                                    platform::di::ComponentInjectors& injectors) {
    injectors.Register<UIQuestPanelSwitcher>(registry, "UIQuestPanelSwitcher")
        .Field("popup", &UIQuestPanelSwitcher::_popup)
        .Field("panels", &UIQuestPanelSwitcher::_panels)
        .Field("useTabs", &UIQuestPanelSwitcher::_useTabs)
        .Field("tabsController", &UIQuestPanelSwitcher::_tabsController);
}

void UIQuestPanelSwitcher::Construct(QuestsAnalyticsBridge& questsAnalyticsBridge) {
    _questsAnalyticsBridge = &questsAnalyticsBridge;
}

void UIQuestPanelSwitcher::Awake() {
    if (platform::Popup* popup = _popup.Get()) {
        _showStarted = popup->ShowStarted.Subscribe([this] { OnShowStarted(); });
        _hidden = popup->HideFinished.Subscribe([this] { OnHidden(); });
    }
    if (UIQuestTabsController* tabs = _tabsController.Get(); tabs != nullptr && _useTabs) {
        _tabClicked = tabs->TabClicked.Subscribe([this](UIQuestTab& tab) { OnTabClicked(tab); });
    }
}

void UIQuestPanelSwitcher::OnDestroy() {
    if (platform::Popup* popup = _popup.Get()) {
        popup->ShowStarted.Unsubscribe(_showStarted);
        popup->HideFinished.Unsubscribe(_hidden);
    }
    if (UIQuestTabsController* tabs = _tabsController.Get()) {
        tabs->TabClicked.Unsubscribe(_tabClicked);
    }
}

// The list is built anew on each call in template order. Entries with no node or no
// UIQuestPanelController are left out, so callers need no null checks.
std::vector<UIQuestPanelController*> UIQuestPanelSwitcher::Panels() const {
    std::vector<UIQuestPanelController*> panels;
    for (const platform::Ref<platform::GameObject>& node : _panels) {
        if (node.Get() != nullptr) {
            if (auto* panel = node->GetComponent<UIQuestPanelController>()) {
                panels.push_back(panel);
            }
        }
    }
    return panels;
}

UIQuestPanelController* UIQuestPanelSwitcher::ActivePanel() const {
    return _activePanel.Get();
}

UIQuestPanelController* UIQuestPanelSwitcher::FindPanel(const std::string& collectionId) const {
    for (UIQuestPanelController* panel : Panels()) {
        // An empty id picks the first panel marked as default. With a default panel "daily" and
        // another panel "weekly", "" gives the first and "weekly" the second.
        if (collectionId.empty() ? panel->ShowByDefault() : panel->QuestsCollectionId() == collectionId) {
            return panel;
        }
    }
    return nullptr;
}

void UIQuestPanelSwitcher::OnShowStarted() {
    HideAll();
    UIQuestPanelController* panel = FindPanel(_requestedCollectionId);
    if (panel == nullptr && !_requestedCollectionId.empty()) {
        platform::Log::Warning("UIQuestPanelSwitcher", "OnShowStarted",
                               "no panel for '" + _requestedCollectionId + "'; the default one opens");
        panel = FindPanel("");
    }
    // Cleared before the panel is activated, so a request made during activation is kept, and a
    // later show without a request opens the default panel.
    _requestedCollectionId.clear();
    if (panel != nullptr) {
        ChangePanelActiveState(*panel, true);
    }
}

void UIQuestPanelSwitcher::OnHidden() {
    HideAll();
    // Drops a request made while the popup was open, so it does not carry over to the next show.
    _requestedCollectionId.clear();
}

void UIQuestPanelSwitcher::OnTabClicked(UIQuestTab& tab) {
    HideAll();
    // An empty id would match the default panel in FindPanel, so a tab without a collection is
    // ruled out here. For such a tab, or one whose collection has no panel, everything stays
    // hidden.
    if (UIQuestPanelController* panel = FindPanel(tab.QuestsCollectionId());
        panel != nullptr && !tab.QuestsCollectionId().empty()) {
        ChangePanelActiveState(*panel, true);
    }
}

void UIQuestPanelSwitcher::HideAll() {
    for (UIQuestPanelController* panel : Panels()) {
        ChangePanelActiveState(*panel, false);
    }
}

void UIQuestPanelSwitcher::ChangePanelActiveState(UIQuestPanelController& panel, bool isActive) {
    panel.ChangeActiveState(isActive);
    if (isActive) {
        _activePanel = platform::Ref<UIQuestPanelController>(panel);
        // Every activation is reported, so a click on the tab of the panel already shown counts as
        // another opening.
        if (_questsAnalyticsBridge != nullptr) {
            _questsAnalyticsBridge->TrackQuestCollectionOpened(panel.QuestsCollectionId());
        }
    } else if (_activePanel.Get() == &panel) {
        // Reset only when the hidden panel is the remembered one; hiding any other leaves
        // ActivePanel as it was.
        _activePanel.Reset();
    }
    if (_useTabs) {
        if (UIQuestTabsController* tabs = _tabsController.Get()) {
            // The tab is found by the panel's collection id and gets the same state, on hiding as
            // well as on showing.
            tabs->ChangeTabActiveState(panel.QuestsCollectionId(), isActive);
        }
    }
}

}  // namespace Dravik::Quests
