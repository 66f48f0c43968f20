/*
 * Draws the developer panel's GUI calls as Dear ImGui windows, groups and widgets, converting
 * panel units to pixels on the way. A stack of areas decides what a new area becomes, and a stack
 * of groups decides whether the next item continues a row or starts a new line. Items are numbered
 * in call order and the numbers serve as ImGui ids, so BeginPass has to start each pass, and an
 * item keeps its id only while the calls before it stay the same.
 */
#include "platform/devpanel/ImGuiDevToolGui.h"

#include <algorithm>
#include <cfloat>
#include <string>

namespace platform {
namespace {

constexpr ImGuiWindowFlags AreaFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                       ImGuiWindowFlags_NoFocusOnAppearing | ImGuiWindowFlags_NoNav;

// ImGui hides what follows ## but hashes it into the id, so two buttons with the same text stay
// distinct: HIDE with id 7 becomes HIDE##7.
std::string Labelled(std::string_view text, int id) {
    return std::string(text) + "##" + std::to_string(id);
}

float TextWidth(std::string_view text) {
    if (text.empty()) {
        return 0.0f;
    }
    return ImGui::CalcTextSize(text.data(), text.data() + text.size()).x;
}

}  // namespace

void ImGuiDevToolGui::BeginPass() {
    // Restarting the count gives an item the id it had in the last pass, which ImGui needs to
    // match a press with its release. _reportedScroll is keyed by these ids and is kept.
    _nextId = 0;
    _areas.clear();
    _groups.clear();
}

void ImGuiDevToolGui::SetScale(glm::vec2 scale) {
    _scale = scale.y;
}

void ImGuiDevToolGui::BeginArea(const DevToolRect& rect) {
    const ImVec2 parent = _areas.empty() ? ImVec2(0.0f, 0.0f) : _areas.back().origin;
    Area area;
    area.origin = ImVec2(parent.x + Pixels(rect.x), parent.y + Pixels(rect.y));
    const ImVec2 size(Pixels(rect.width), Pixels(rect.height));
    const int id = ++_nextId;
    // The outermost area only moves the origin, an area directly inside it becomes an ImGui
    // window, and deeper ones become child regions of that window.
    if (_areas.empty()) {
        area.kind = AreaKind::Placement;
    } else if (_areas.back().kind == AreaKind::Placement) {
        area.kind = AreaKind::Window;
        ImGui::SetNextWindowPos(area.origin);
        ImGui::SetNextWindowSize(size);
        ImGui::Begin(Labelled("area", id).c_str(), nullptr, AreaFlags);
    } else {
        area.kind = AreaKind::Child;
        ImGui::SetCursorScreenPos(area.origin);
        ImGui::BeginChild(id, size, false, AreaFlags);
    }
    _areas.push_back(area);
}

void ImGuiDevToolGui::EndArea() {
    if (_areas.empty()) {
        return;
    }
    const AreaKind kind = _areas.back().kind;
    _areas.pop_back();
    // Begin and BeginChild must be closed whatever they returned; a Placement area opened neither.
    if (kind == AreaKind::Window) {
        ImGui::End();
    } else if (kind == AreaKind::Child) {
        ImGui::EndChild();
    }
}

void ImGuiDevToolGui::BeginVertical(std::string_view style) {
    BeforeItem();
    Group group;
    group.boxed = !style.empty();
    if (group.boxed) {
        ImGui::SetCursorPos(ImVec2(ImGui::GetCursorPosX() + 4.0f, ImGui::GetCursorPosY() + 4.0f));
    }
    group.start = ImGui::GetCursorScreenPos();
    if (group.boxed) {
        group.drawList = ImGui::GetWindowDrawList();
        // Contents go to channel 1 so that the frame, drawn later into channel 0, ends up behind
        // them. Each group has its own splitter because boxes nest, as the close buttons' row does
        // inside the open panel.
        group.layers = std::make_unique<ImDrawListSplitter>();
        group.layers->Split(group.drawList, 2);
        group.layers->SetCurrentChannel(group.drawList, 1);
    }
    ImGui::BeginGroup();
    _groups.push_back(std::move(group));
}

void ImGuiDevToolGui::EndVertical() {
    if (_groups.empty()) {
        return;
    }
    Group group = std::move(_groups.back());
    _groups.pop_back();
    ImGui::EndGroup();
    if (group.boxed) {
        // A box is a frame drawn around the group once its size is known.
        const ImVec2 min(group.start.x - 4.0f, group.start.y - 4.0f);
        // Right after EndGroup the last item is the whole group, so this is its bottom-right
        // corner plus the margin.
        const ImVec2 max(ImGui::GetItemRectMax().x + 4.0f, ImGui::GetItemRectMax().y + 4.0f);
        group.layers->SetCurrentChannel(group.drawList, 0);
        group.drawList->AddRectFilled(min, max, IM_COL32(20, 24, 40, 210), 4.0f);
        group.drawList->AddRect(min, max, IM_COL32(120, 140, 200, 255), 4.0f);
        group.layers->Merge(group.drawList);
        ImGui::Dummy(ImVec2(0.0f, 4.0f));
    }
}

void ImGuiDevToolGui::BeginHorizontal(std::string_view style) {
    BeginVertical(style);
    _groups.back().horizontal = true;
}

void ImGuiDevToolGui::EndHorizontal() {
    EndVertical();
}

void ImGuiDevToolGui::BeforeItem(float width) {
    if (_groups.empty()) {
        return;
    }
    Group& group = _groups.back();
    if (group.horizontal && !group.first) {
        // An item that would run past the area's right edge starts a new line instead of being cut.
        const float right = ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
        // With the last item ending at 300, a spacing of 8 and a width of 100, the new item would
        // end at 408; if right is 400, it goes to a new line.
        if (ImGui::GetItemRectMax().x + ImGui::GetStyle().ItemSpacing.x + width <= right) {
            ImGui::SameLine();
        }
    }
    group.first = false;
}

bool ImGuiDevToolGui::Button(std::string_view text, bool enabled, bool invisible) {
    BeforeItem(invisible ? 0.0f : TextWidth(text) + ImGui::GetStyle().FramePadding.x * 2.0f);
    const int id = ++_nextId;
    if (invisible) {
        return ImGui::InvisibleButton(Labelled("hidden", id).c_str(), ImGui::GetContentRegionAvail());
    }
    if (!enabled) {
        ImGui::BeginDisabled();
    }
    // Outside a row a button takes the whole width, as a page's list of actions reads best.
    const ImVec2 size(InHorizontalGroup() ? 0.0f : -FLT_MIN, 0.0f);
    const bool clicked = ImGui::Button(Labelled(text, id).c_str(), size);
    if (!enabled) {
        ImGui::EndDisabled();
    }
    return clicked && enabled;
}

bool ImGuiDevToolGui::LabelButton(std::string_view text) {
    BeforeItem(TextWidth(text) + ImGui::GetStyle().FramePadding.x * 2.0f);
    const int id = ++_nextId;
    // Reads as a label: text at the left, no frame until hovered.
    ImGui::PushStyleVar(ImGuiStyleVar_ButtonTextAlign, ImVec2(0.0f, 0.5f));
    ImGui::PushStyleColor(ImGuiCol_Button, IM_COL32(0, 0, 0, 0));
    const ImVec2 size(InHorizontalGroup() ? 0.0f : -FLT_MIN, 0.0f);
    const bool clicked = ImGui::Button(Labelled(text, id).c_str(), size);
    ImGui::PopStyleColor();
    ImGui::PopStyleVar();
    return clicked;
}

bool ImGuiDevToolGui::Toggle(bool value, std::string_view text) {
    BeforeItem(ImGui::GetFrameHeight() + ImGui::GetStyle().ItemInnerSpacing.x + TextWidth(text));
    const int id = ++_nextId;
    // Checkbox flips the local copy, so the caller has to store the returned value.
    ImGui::Checkbox(Labelled(text, id).c_str(), &value);
    return value;
}

int ImGuiDevToolGui::SelectionGrid(int selected, std::span<const std::string> texts, int columns) {
    BeforeItem();
    const int id = ++_nextId;
    ImGui::PushID(id);
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    const float available = ImGui::GetContentRegionAvail().x;
    // Fewer columns rather than cut labels: every cell is as wide as the widest label needs.
    float widest = 0.0f;
    for (const std::string& text : texts) {
        widest = std::max(widest, TextWidth(text) + ImGui::GetStyle().FramePadding.x * 2.0f);
    }
    if (columns > 1 && widest > 0.0f) {
        // n cells need n widths and n - 1 gaps, hence the spacing added to both terms. With 300
        // available, spacing 10 and widest 140, 310 / 150 gives 2 columns, each then 145 wide.
        const int fit = static_cast<int>((available + spacing) / (widest + spacing));
        columns = std::clamp(fit, 1, columns);
    }
    const float width =
        columns > 0 ? (available - spacing * static_cast<float>(columns - 1)) / static_cast<float>(columns)
                    : 0.0f;
    int result = selected;
    for (int i = 0; i < static_cast<int>(texts.size()); ++i) {
        if (columns > 0 && i % columns != 0) {
            ImGui::SameLine();
        }
        // Compares with the incoming index, so a clicked cell is highlighted from the next pass
        // on; -1 highlights none.
        const bool current = i == selected;
        if (current) {
            ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
        }
        ImGui::PushID(i);
        if (ImGui::Button(texts[static_cast<std::size_t>(i)].c_str(), ImVec2(width, 0.0f))) {
            result = i;
        }
        ImGui::PopID();
        if (current) {
            ImGui::PopStyleColor();
        }
    }
    ImGui::PopID();
    return result;
}

glm::vec2 ImGuiDevToolGui::BeginScrollView(glm::vec2 position) {
    BeforeItem();
    const int id = ++_nextId;
    ImGui::BeginChild(id, ImVec2(0.0f, 0.0f), false,
                      ImGuiWindowFlags_AlwaysVerticalScrollbar | ImGuiWindowFlags_AlwaysHorizontalScrollbar |
                          ImGuiWindowFlags_HorizontalScrollbar | ImGuiWindowFlags_NoBackground);
    auto reported = _reportedScroll.find(id);
    // A position equal to the last reported one means the caller changed nothing, and the user's
    // scrolling stands. A different one is a request to move, which ImGui applies on the next
    // frame, so this pass can still return the old position.
    if (reported != _reportedScroll.end() && reported->second != position) {
        ImGui::SetScrollX(position.x);
        ImGui::SetScrollY(position.y);
    }
    // Keeps the view's items out of the enclosing group's row. No ImGui group is opened, so
    // EndScrollView just pops it.
    _groups.push_back(Group{});
    const glm::vec2 now(ImGui::GetScrollX(), ImGui::GetScrollY());
    _reportedScroll[id] = now;
    return now;
}

void ImGuiDevToolGui::EndScrollView() {
    if (!_groups.empty()) {
        _groups.pop_back();
    }
    ImGui::EndChild();
}

void ImGuiDevToolGui::Label(std::string_view text) {
    BeforeItem(TextWidth(text));
    // Unformatted, so a percent sign in the text is printed as it is.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
}

}  // namespace platform
