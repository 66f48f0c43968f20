// Shared by the scene and assets tests: a log capture, a hook-recording
// component and a fixture with a frame stepper and a scene manager.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "support/FrameStepper.h"

namespace scene_tests {

// Collects warnings and errors while alive and keeps stderr quiet.
class LogCapture {
public:
    LogCapture() {
        platform::Log::SetQuiet(true);
        _id = platform::Log::AddListener(
            [this](platform::LogLevel level, std::string_view text, std::string_view) {
                if (level >= platform::LogLevel::Warning) {
                    _messages.emplace_back(text);
                }
            });
    }
    ~LogCapture() {
        platform::Log::RemoveListener(_id);
        platform::Log::SetQuiet(false);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const std::vector<std::string>& Messages() const { return _messages; }
    [[nodiscard]] bool Contains(std::string_view part) const {
        for (const auto& message : _messages) {
            if (message.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    void Clear() { _messages.clear(); }

private:
    int _id = 0;
    std::vector<std::string> _messages;
};

// Writes "tag.Hook" for every hook into a shared journal.
class Recorder : public platform::Component {
public:
    Recorder(std::vector<std::string>& journal, std::string tag) : _journal(journal), _tag(std::move(tag)) {}

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    // Counted apart: how many fixed steps a frame runs depends on its length.
    void FixedUpdate() override { ++fixedUpdates; }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const char* hook) { _journal.push_back(_tag + "." + hook); }

public:
    int fixedUpdates = 0;

private:
    std::vector<std::string>& _journal;
    std::string _tag;
};

class SceneFixture : public ::testing::Test {
protected:
    void Frame(int count = 1) { _stepper.Step(count, 1.0 / 60.0); }

    // Before the manager: its destructor still runs OnDisable/OnDestroy into it.
    std::vector<std::string> _journal;
    testing_support::FrameStepper _stepper;
    platform::SceneManager _manager{_stepper.Loop()};
    platform::Scene& _scene = _manager.CreateScene("test");
};

}  // namespace scene_tests
