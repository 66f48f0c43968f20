// DevToolButtonPress: a GUI pass that draws nothing and presses one button of
// one page, for scripted runs (an input script's "devtool" step), headless or
// in a window.
//
// The controller runs a tab's pages through it as it would draw them. On the
// named page the title toggle is ticked (the page opens, as a developer would
// open it) and the first enabled button with the label reports a click (a toggle
// with the label flips, a selection grid cell with the label is chosen); every
// other call answers as if nothing was touched. Result says what the pass saw.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/devpanel/IDevToolGui.h"

namespace platform {

enum class DevToolPressStatus : std::uint8_t {
    Pressed,
    PanelDisabled,
    NoTab,
    NoPage,
    NoButton,
    ButtonDisabled
};

class DevToolButtonPress final : public IDevToolGui {
public:
    // page is the title without its ":"; label the button's text.
    DevToolButtonPress(std::string_view page, std::string_view label) : _page(page), _label(label) {}

    // NoPage, NoButton, ButtonDisabled (only disabled ones had the label) or Pressed.
    [[nodiscard]] DevToolPressStatus Result() const;

    void SetScale(glm::vec2) override {}
    void BeginArea(const DevToolRect&) override {}
    void EndArea() override {}
    void BeginVertical(std::string_view) override {}
    void EndVertical() override {}
    void BeginHorizontal(std::string_view) override {}
    void EndHorizontal() override {}
    bool Button(std::string_view text, bool enabled, bool invisible) override;
    bool Toggle(bool value, std::string_view text) override;
    int SelectionGrid(int selected, std::span<const std::string> texts, int columns) override;
    glm::vec2 BeginScrollView(glm::vec2 position) override { return position; }
    void EndScrollView() override {}
    void Label(std::string_view) override {}
    void BeginPage(std::string_view title) override;
    void EndPage() override { _inPage = false; }

private:
    std::string _page;
    std::string _label;
    bool _inPage = false;
    bool _pageSeen = false;
    bool _disabledSeen = false;
    bool _pressed = false;
};

}  // namespace platform
