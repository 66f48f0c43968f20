// ImGuiDevToolGui: the developer panel's GUI calls on Dear ImGui, inside one
// ImGui frame (between ImGui::NewFrame and ImGui::Render).
//
// The outermost area only places what it holds; each area inside it is an
// ImGui window without decorations, and deeper areas are child windows.
// Panel units become pixels by the scale set with SetScale; fonts scale with
// it. Ids come from the order of the calls, so a pass that draws the same
// items as the last one keeps their state.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include <imgui.h>

#include "platform/devpanel/IDevToolGui.h"

namespace platform {

class ImGuiDevToolGui final : public IDevToolGui {
public:
    ImGuiDevToolGui() = default;

    // Starts a pass: resets the area stack and the ids.
    void BeginPass();

    void SetScale(glm::vec2 scale) override;
    void BeginArea(const DevToolRect& rect) override;
    void EndArea() override;
    void BeginVertical(std::string_view style) override;
    void EndVertical() override;
    void BeginHorizontal(std::string_view style) override;
    void EndHorizontal() override;
    bool Button(std::string_view text, bool enabled, bool invisible) override;
    bool LabelButton(std::string_view text) override;
    bool Toggle(bool value, std::string_view text) override;
    int SelectionGrid(int selected, std::span<const std::string> texts, int columns) override;
    glm::vec2 BeginScrollView(glm::vec2 position) override;
    void EndScrollView() override;
    void Label(std::string_view text) override;

private:
    enum class AreaKind { Placement, Window, Child };
    struct Area {
        AreaKind kind = AreaKind::Placement;
        ImVec2 origin{0.0f, 0.0f};  // pixels
    };
    struct Group {
        bool horizontal = false;
        bool boxed = false;
        bool first = true;
        ImVec2 start{0.0f, 0.0f};
        // Boxed groups draw their frame on a layer below their items.
        std::unique_ptr<ImDrawListSplitter> layers;
        ImDrawList* drawList = nullptr;
    };

    // Keeps a horizontal group's items on one line while the next, width pixels wide, fits.
    void BeforeItem(float width = 0.0f);
    [[nodiscard]] bool InHorizontalGroup() const { return !_groups.empty() && _groups.back().horizontal; }
    [[nodiscard]] float Pixels(float units) const { return units * _scale; }

    float _scale = 1.0f;
    int _nextId = 0;
    std::vector<Area> _areas;
    std::vector<Group> _groups;
    // The scroll position each scroll view reported last, so a position the
    // caller changed is applied and one the user scrolled to is kept.
    std::map<int, glm::vec2> _reportedScroll;
};

}  // namespace platform
