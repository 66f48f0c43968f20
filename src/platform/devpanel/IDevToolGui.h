// The immediate-mode GUI the developer panel and its pages draw with, one
// pass a frame: areas, vertical and horizontal groups, buttons, toggles, a
// selection grid, scroll views and labels. Rectangles are in panel units
// (GUI space, y down); SetScale maps them to screen pixels. Every Begin has
// its End in the same pass. The calls are only valid inside a GUI pass.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

#include "platform/devpanel/DevToolConfig.h"

namespace platform {

class IDevToolGui {
public:
    virtual ~IDevToolGui() = default;

    // The GUI matrix: a pure scale from panel units to pixels.
    virtual void SetScale(glm::vec2 scale) = 0;
    // A fixed area; nested areas are placed inside the enclosing one.
    virtual void BeginArea(const DevToolRect& rect) = 0;
    virtual void EndArea() = 0;
    // Groups lay their items out top to bottom or left to right; an empty style draws no frame.
    virtual void BeginVertical(std::string_view style = {}) = 0;
    virtual void EndVertical() = 0;
    virtual void BeginHorizontal(std::string_view style = {}) = 0;
    virtual void EndHorizontal() = 0;
    // True in the pass it was clicked; a disabled button is drawn greyed and never clicks.
    // An empty text with invisible set draws nothing but still takes clicks.
    virtual bool Button(std::string_view text, bool enabled = true, bool invisible = false) = 0;
    // A button drawn as a label aligned middle-left (a fold-out's header); true in the pass it was
    // clicked. GUIs without such a look draw a plain button.
    virtual bool LabelButton(std::string_view text) { return Button(text); }
    // The new value: value flipped in the pass it was clicked.
    virtual bool Toggle(bool value, std::string_view text) = 0;
    // The selected index after this pass (selected when nothing was clicked).
    virtual int SelectionGrid(int selected, std::span<const std::string> texts, int columns) = 0;
    // A view that fills the rest of its group with both scroll bars always shown;
    // the scroll position after this pass.
    virtual glm::vec2 BeginScrollView(glm::vec2 position) = 0;
    virtual void EndScrollView() = 0;
    virtual void Label(std::string_view text) = 0;
    // Around each page's box: its title as shown ("Levels:"). Drawing GUIs need not care.
    virtual void BeginPage(std::string_view title) { (void)title; }
    virtual void EndPage() {}
};

}  // namespace platform
