// DevToolController: the developer panel's states and its tabs of pages.
//
// States nest: active (drawing at all) > visible (top bar and main GUI, or
// only an invisible re-show button when hidden) > GUI active (the view's
// input blocker on) > shown (the open panel) or closed (the "DEBUG" button).
// "HIDE" leaves the invisible button that brings the panel back; "DISABLE"
// turns it off until the next run. Pages register draw callbacks under a tab
// name; tabs appear in the order of their first registration and go when
// their last callback is removed. A tab's callbacks draw newest first.
// Initialize subscribes to the view and applies the config's start flags;
// Dispose unsubscribes. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/Event.h"
#include "platform/devpanel/DevToolButtonPress.h"
#include "platform/devpanel/DevToolModel.h"
#include "platform/devpanel/DevToolsGUIExtensions.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {

class DevToolView;
class IDevToolGui;

// The screen the panel is laid out for, taken once at its start.
struct DevToolScreen {
    glm::vec2 pixels{0.0f};
    // Pixels, origin bottom-left; an empty one means the whole screen.
    DevToolSafeArea safeArea;
};

using DevToolCallback = std::function<void(IDevToolGui&)>;
using DevToolCallbackId = std::uint64_t;

class DevToolController final : public di::IInitializable, public di::IDisposable {
public:
    // Seconds the close buttons stay disabled after each open or close.
    static constexpr float SwitchShownModeDelay = 0.25f;
    static constexpr int TabColumns = 3;

    using Inject = di::Inject<DevToolConfig&, DevToolView&, DevToolScreen&, Clock&>;
    DevToolController(const DevToolConfig& config, DevToolView& view, const DevToolScreen& screen,
                      Clock& clock);
    DevToolController(const DevToolController&) = delete;
    DevToolController& operator=(const DevToolController&) = delete;

    void Initialize() override;
    void Dispose() override;

    [[nodiscard]] const DevToolModel& Model() const { return _model; }
    [[nodiscard]] const DevToolData& Data() const { return _data; }

    // Appends callback to tab, creating the tab on first use; the id removes it.
    DevToolCallbackId AddHandler(std::string_view tab, DevToolCallback callback);
    // Removes the callback; a tab left empty goes. Unknown tabs or ids do nothing.
    void RemoveHandler(std::string_view tab, DevToolCallbackId id);
    DevToolCallbackId AddTopHandler(DevToolCallback callback);
    void RemoveTopHandler(DevToolCallbackId id);

    void SetActiveState(bool active);
    void SetVisibleState(bool visible);
    void SetGuiActiveState(bool active);
    void SetShownState(bool shown);
    void SetShownTopBarState(bool active) { _model.IsShowTopBar = active; }

    // One GUI pass; the view raises it.
    void OnGUI(IDevToolGui& gui);
    // Presses the button labelled label on the page titled page (without its ":") of tab, laying
    // the tab's pages out without drawing them, whatever the panel shows; scripted runs use it.
    // Nothing is pressed once the panel is disabled.
    DevToolPressStatus PressButton(std::string_view tab, std::string_view page, std::string_view label);

private:
    struct Entry {
        DevToolCallbackId id = 0;
        DevToolCallback callback;
    };
    struct Tab {
        std::string name;
        std::vector<Entry> entries;
    };

    void DrawTopBar(IDevToolGui& gui);
    void DrawMainGui(IDevToolGui& gui);
    void DrawShowButton(IDevToolGui& gui);
    void DrawOpenPanel(IDevToolGui& gui);
    void DrawCloseButtons(IDevToolGui& gui);
    void DrawCurrentTab(IDevToolGui& gui);
    void RefreshTabsTexts();
    // Draws newest first; entries whose callback is empty are dropped.
    static void DrawEntries(std::vector<Entry>& entries, IDevToolGui& gui);

    const DevToolConfig& _config;
    DevToolView& _view;
    const DevToolScreen& _screen;
    Clock& _clock;
    DevToolModel _model;
    DevToolData _data;
    std::vector<Tab> _handlers;
    std::vector<Entry> _topHandlers;
    DevToolCallbackId _nextId = 0;
    SubscriptionId _guiSubscription = 0;
};

}  // namespace platform
