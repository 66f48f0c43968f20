// Shared by the scene and assets tests: the log capture, a hook-recording
// component and a fixture with a frame stepper and a scene manager.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/scene/Scene.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"

namespace scene_tests {

using testing_support::LogCapture;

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
