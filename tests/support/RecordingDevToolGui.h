// An immediate-mode GUI for page tests: records what a pass draws, one word per call
// ("button:PLAY", "label:Status: online"), clicks the buttons and toggles named in clicks and
// answers selection grids with select (when set).
#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/devpanel/IDevToolGui.h"

namespace testing_support {

class RecordingDevToolGui final : public platform::IDevToolGui {
public:
    std::vector<std::string> calls;
    std::set<std::string> clicks;
    int select = -1;

    void SetScale(glm::vec2) override {}
    void BeginArea(const platform::DevToolRect&) override {}
    void EndArea() override {}
    void BeginVertical(std::string_view) override {}
    void EndVertical() override {}
    void BeginHorizontal(std::string_view) override {}
    void EndHorizontal() override {}
    bool Button(std::string_view text, bool enabled, bool invisible) override {
        calls.push_back(std::string(enabled ? "button:" : "disabled:") + std::string(text));
        return enabled && !invisible && clicks.count(std::string(text)) > 0;
    }
    bool Toggle(bool value, std::string_view text) override {
        calls.push_back("toggle:" + std::string(text));
        return clicks.count(std::string(text)) > 0 ? !value : value;
    }
    int SelectionGrid(int selected, std::span<const std::string> texts, int) override {
        calls.push_back("grid:" + std::to_string(texts.size()));
        return select >= 0 ? select : selected;
    }
    glm::vec2 BeginScrollView(glm::vec2 position) override { return position; }
    void EndScrollView() override {}
    void Label(std::string_view text) override { calls.push_back("label:" + std::string(text)); }

    [[nodiscard]] bool Drew(const std::string& call) const {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

}  // namespace testing_support
