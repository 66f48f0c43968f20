// The developer panel's configuration: which of its states it starts in and
// where its areas sit, as fractions of the panel.
#pragma once

#include <glm/vec2.hpp>

namespace platform {

// A rectangle in GUI space: x right, y down from the top-left, in panel units
// (or in fractions of the panel where a config field says so).
struct DevToolRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    friend bool operator==(const DevToolRect&, const DevToolRect&) = default;
};

// The four start flags, outermost first.
class DevToolVisibleConfig {
public:
    DevToolVisibleConfig() = default;
    DevToolVisibleConfig(bool isActive, bool isVisible, bool isGuiActive, bool isShownTopBar)
        : _isActive(isActive),
          _isVisible(isVisible),
          _isGuiActive(isGuiActive),
          _isShownTopBar(isShownTopBar) {}

    [[nodiscard]] bool IsActive() const { return _isActive; }
    [[nodiscard]] bool IsVisible() const { return _isVisible; }
    [[nodiscard]] bool IsGuiActive() const { return _isGuiActive; }
    [[nodiscard]] bool IsShownTopBar() const { return _isShownTopBar; }

private:
    bool _isActive = false;
    bool _isVisible = false;
    bool _isGuiActive = false;
    bool _isShownTopBar = false;
};

class DevToolConfig {
public:
    DevToolVisibleConfig _visibleConfig;
    // Used instead of the device flags when running inside an editor; we have none, so never.
    DevToolVisibleConfig _editorVisibleConfig;
    bool _useSafeArea = true;
    glm::vec2 _targetScreenSize{400.0f, 600.0f};
    DevToolRect _topAreaRect{0.01f, 0.01f, 0.9f, 0.05f};
    DevToolRect _showButtonAreaRect{0.01f, 0.08f, 0.3f, 0.05f};
    DevToolRect _areaRect{0.01f, 0.08f, 0.9f, 0.85f};

    // The configuration a development run uses: active, visible, its GUI on, the top bar shown, and
    // the "DEBUG" button below the battle's top bar (HUD and force bar) rather than on it.
    static DevToolConfig Development() {
        DevToolConfig config;
        config._visibleConfig = DevToolVisibleConfig(true, true, true, true);
        config._showButtonAreaRect = DevToolRect{0.01f, 0.105f, 0.25f, 0.04f};
        return config;
    }

    [[nodiscard]] const DevToolVisibleConfig& VisibleConfig() const { return _visibleConfig; }
    [[nodiscard]] bool IsActive() const { return VisibleConfig().IsActive(); }
    [[nodiscard]] bool IsVisible() const { return VisibleConfig().IsVisible(); }
    [[nodiscard]] bool IsGuiActive() const { return VisibleConfig().IsGuiActive(); }
    [[nodiscard]] bool IsShownTopBar() const { return VisibleConfig().IsShownTopBar(); }
    [[nodiscard]] bool UseSafeArea() const { return _useSafeArea; }
    [[nodiscard]] glm::vec2 TargetScreenSize() const { return _targetScreenSize; }
    [[nodiscard]] const DevToolRect& ShowButtonAreaRect() const { return _showButtonAreaRect; }
    [[nodiscard]] const DevToolRect& AreaRect() const { return _areaRect; }
    [[nodiscard]] const DevToolRect& TopAreaRect() const { return _topAreaRect; }
};

}  // namespace platform
