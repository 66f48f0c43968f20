// GUIFoldout: a page's fold-out header. Its label is the arrow of its state and the title
// ("▼ Rewards" open, "▶ Rewards" closed); Draw shows it as a left-aligned label-like button and a
// click flips the state. The page keeps the fold-out and draws its section only while Draw returns
// true. Drawn only inside a GUI pass; main thread only.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class IDevToolGui;

class GUIFoldout {
public:
    static constexpr std::string_view ARROW_OPEN = "\u25BC";
    static constexpr std::string_view ARROW_CLOSED = "\u25B6";

    GUIFoldout(bool state, std::string title);

    // Draws the header; a click in this pass flips the state. Returns the state after the pass.
    bool Draw(IDevToolGui& gui);

    [[nodiscard]] bool State() const { return _state; }
    // "{arrow} {title}" for the current state.
    [[nodiscard]] const std::string& Label() const { return _label; }

private:
    void RebuildLabel();

    std::string _title;
    bool _state = false;
    std::string _label;
};

}  // namespace platform
