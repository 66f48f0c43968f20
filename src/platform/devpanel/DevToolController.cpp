/*
 * Each GUI pass walks down the panel's nested flags and draws what they allow, from nothing at all
 * to the open panel with its current tab. The state setters cascade inwards: switching an outer
 * state off also switches off those inside it and tells the view. Registered callbacks draw into
 * whatever GUI they are handed, so a scripted press runs the same pages as a real pass. Initialize
 * comes first, because drawing and showing read the areas and flags it computes.
 */
#include "platform/devpanel/DevToolController.h"

#include <algorithm>

#include "platform/devpanel/DevToolView.h"
#include "platform/devpanel/IDevToolGui.h"

namespace platform {

DevToolController::DevToolController(const DevToolConfig& config, DevToolView& view,
                                     const DevToolScreen& screen, Clock& clock)
    : _config(config), _view(view), _screen(screen), _clock(clock) {}

void DevToolController::Initialize() {
    _guiSubscription = _view.OnGUICallback.Subscribe([this](IDevToolGui& gui) { OnGUI(gui); });
    DevToolSafeArea safeArea = _screen.safeArea;
    // A zero or negative side discards the whole safe area, offsets included; a 1920 by 1080
    // screen then gives {0, 0, 1920, 1080}.
    if (safeArea.width <= 0.0f || safeArea.height <= 0.0f) {
        safeArea = DevToolSafeArea{0.0f, 0.0f, _screen.pixels.x, _screen.pixels.y};
    }
    DevToolsGUIExtensions::CalculateData(_config, _screen.pixels, safeArea, _data);
    _view.ConfigureCanvas(_config, _data);

    // _data has to be filled by now, as SetVisibleState reads its IsGuiActive. The outer flags are
    // applied last so that one that is off wins: with IsActive false in the config, the final call
    // clears visible, GUI active and shown again.
    SetShownState(false);
    SetGuiActiveState(_config.IsGuiActive());
    _model.IsShowTopBar = _config.IsShownTopBar();
    SetVisibleState(_config.IsVisible());
    SetActiveState(_config.IsActive());
}

void DevToolController::Dispose() {
    _view.OnGUICallback.Unsubscribe(_guiSubscription);
    _guiSubscription = 0;
}

DevToolCallbackId DevToolController::AddHandler(std::string_view tab, DevToolCallback callback) {
    auto found =
        std::find_if(_handlers.begin(), _handlers.end(), [&](const Tab& t) { return t.name == tab; });
    if (found == _handlers.end()) {
        _handlers.push_back(Tab{std::string(tab), {}});
        // push_back may move the tabs and invalidate found, so it is taken again.
        found = std::prev(_handlers.end());
        RefreshTabsTexts();
    }
    const DevToolCallbackId id = ++_nextId;
    found->entries.push_back(Entry{id, std::move(callback)});
    return id;
}

void DevToolController::RemoveHandler(std::string_view tab, DevToolCallbackId id) {
    auto found =
        std::find_if(_handlers.begin(), _handlers.end(), [&](const Tab& t) { return t.name == tab; });
    if (found == _handlers.end()) {
        return;
    }
    std::erase_if(found->entries, [id](const Entry& entry) { return entry.id == id; });
    if (found->entries.empty()) {
        _handlers.erase(found);
        RefreshTabsTexts();
    }
}

DevToolCallbackId DevToolController::AddTopHandler(DevToolCallback callback) {
    const DevToolCallbackId id = ++_nextId;
    _topHandlers.push_back(Entry{id, std::move(callback)});
    return id;
}

void DevToolController::RemoveTopHandler(DevToolCallbackId id) {
    std::erase_if(_topHandlers, [id](const Entry& entry) { return entry.id == id; });
}

// Switching on sets this flag alone: after false and then true the panel is still hidden behind
// the invisible button.
void DevToolController::SetActiveState(bool active) {
    _model.IsActive = active;
    if (!active) {
        SetVisibleState(false);
    }
}

// Hiding also closes the panel through SetGuiActiveState, so showing it again starts at the DEBUG
// button, not at the open panel.
void DevToolController::SetVisibleState(bool visible) {
    _model.IsVisible = visible;
    // Showing again brings the GUI back only where the config allows it.
    if (!visible || _data.IsGuiActive) {
        SetGuiActiveState(visible);
    }
}

void DevToolController::SetGuiActiveState(bool active) {
    _model.IsGuiActive = active;
    _view.ChangeVisible(active);
    if (!active) {
        SetShownState(false);
    }
}

void DevToolController::SetShownState(bool shown) {
    // The delay restarts on each call, even when shown does not change. A call at 10.0 seconds
    // keeps the close buttons disabled through 10.25.
    _model.SwitchShownModeTime = static_cast<float>(_clock.UnscaledTime()) + SwitchShownModeDelay;
    _model.IsGuiShown = shown;
    _view.ChangeShownState(shown);
}

void DevToolController::OnGUI(IDevToolGui& gui) {
    if (!_model.IsActive) {
        return;
    }
    gui.SetScale(glm::vec2(_data.RescaleVector));
    gui.BeginArea(_data.PanelArea);
    // Read once per pass, so a press that hides or disables the panel while it draws still leaves
    // the Begin and End calls paired.
    if (_model.IsVisible) {
        DrawTopBar(gui);
        DrawMainGui(gui);
    } else {
        gui.BeginArea(_data.ShowButtonAreaRect);
        if (gui.Button("", true, true)) {
            SetVisibleState(true);
        }
        gui.EndArea();
    }
    gui.EndArea();
}

DevToolPressStatus DevToolController::PressButton(std::string_view tab, std::string_view page,
                                                  std::string_view label) {
    if (!_model.IsActive) {
        return DevToolPressStatus::PanelDisabled;
    }
    auto found =
        std::find_if(_handlers.begin(), _handlers.end(), [&](const Tab& t) { return t.name == tab; });
    if (found == _handlers.end()) {
        return DevToolPressStatus::NoTab;
    }
    // press takes the place of the drawing GUI: the tab's callbacks run against it, and the
    // outcome is read once they have all returned.
    DevToolButtonPress press(page, label);
    DrawEntries(found->entries, press);
    return press.Result();
}

void DevToolController::DrawTopBar(IDevToolGui& gui) {
    if (!_model.IsShowTopBar) {
        return;
    }
    gui.BeginArea(_data.TopAreaRect);
    gui.BeginVertical();
    DrawEntries(_topHandlers, gui);
    gui.EndVertical();
    gui.EndArea();
}

void DevToolController::DrawMainGui(IDevToolGui& gui) {
    if (!_model.IsGuiActive) {
        return;
    }
    if (_model.IsGuiShown) {
        DrawOpenPanel(gui);
    } else {
        DrawShowButton(gui);
    }
}

void DevToolController::DrawShowButton(IDevToolGui& gui) {
    gui.BeginArea(_data.ShowButtonAreaRect);
    if (gui.Button("DEBUG")) {
        SetShownState(true);
    }
    gui.EndArea();
}

void DevToolController::DrawOpenPanel(IDevToolGui& gui) {
    gui.BeginArea(_data.AreaRect);
    gui.BeginVertical(DevToolsGUIExtensions::STYLE_BOX);
    DrawCloseButtons(gui);
    if (!_model.TabsTexts.empty()) {
        // The index starts at -1, so no tab is highlighted until DrawCurrentTab has clamped it to
        // 0.
        _model.CurrentTabIndex = gui.SelectionGrid(_model.CurrentTabIndex, _model.TabsTexts, TabColumns);
        _model.CurrentScrollPosition = gui.BeginScrollView(_model.CurrentScrollPosition);
        DrawCurrentTab(gui);
        gui.EndScrollView();
    }
    gui.EndVertical();
    gui.EndArea();
}

void DevToolController::DrawCloseButtons(IDevToolGui& gui) {
    // Taken once for the row, so a press on X, which restarts the delay, does not disable the
    // buttons after it in this pass.
    const bool enabled = _clock.UnscaledTime() > _model.SwitchShownModeTime;
    gui.BeginHorizontal(DevToolsGUIExtensions::STYLE_BOX);
    // Each switch reads the state as it is when pressed, after any earlier one this pass.
    if (gui.Button("X", enabled)) {
        SetShownState(!_model.IsGuiShown);
    }
    if (gui.Button("HIDE", enabled)) {
        SetVisibleState(!_model.IsVisible);
    }
    if (gui.Button("DISABLE", enabled)) {
        SetActiveState(!_model.IsActive);
    }
    gui.EndHorizontal();
}

void DevToolController::DrawCurrentTab(IDevToolGui& gui) {
    if (_handlers.empty()) {
        return;
    }
    const int last = static_cast<int>(_handlers.size()) - 1;
    // Removing tabs can leave the index past the end: with index 2 and two tabs left, last is 1
    // and the second tab is drawn.
    _model.CurrentTabIndex = std::clamp(_model.CurrentTabIndex, 0, last);
    DrawEntries(_handlers[static_cast<std::size_t>(_model.CurrentTabIndex)].entries, gui);
}

void DevToolController::DrawEntries(std::vector<Entry>& entries, IDevToolGui& gui) {
    std::erase_if(entries, [](const Entry& entry) { return !entry.callback; });
    // Copies, so a page may add or remove pages (even its tab) while it draws.
    std::vector<DevToolCallback> callbacks;
    callbacks.reserve(entries.size());
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        callbacks.push_back(it->callback);
    }
    // A callback may erase the tab that owns entries, so entries must not be touched from here on.
    for (const DevToolCallback& callback : callbacks) {
        callback(gui);
    }
}

// Has to run whenever _handlers gains or loses a tab, since the index picked from these names is
// used to index _handlers.
void DevToolController::RefreshTabsTexts() {
    _model.TabsTexts.clear();
    for (const Tab& tab : _handlers) {
        _model.TabsTexts.push_back(tab.name);
    }
}

}  // namespace platform
