// The fixture of scenario tests that drive the composed game with one human finger: Start builds the
// game in the test's own folder, StepUntil plays frames (the finger fed each one) until a condition
// holds, and TapWhenShown taps an element as soon as a press on it would reach it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "composition/harness/ComposedGame.h"
#include "composition/harness/HumanFinger.h"
#include "support/TempFolder.h"

namespace project::harness {

class FingerScenarioTest : public ::testing::Test {
protected:
    void Start(const ComposedGame::Settings& settings) {
        _frameSeconds = settings.FrameSeconds;
        _game = std::make_unique<ComposedGame>(_folder.Path(), settings);
        _finger = std::make_unique<HumanFinger>(_game->Input(), _game->MainCamera());
    }

    // True as soon as done holds, false when it still does not after seconds of frames.
    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / _frameSeconds); ++frame) {
            if (done()) {
                return true;
            }
            _finger->Feed();
            _game->Step();
        }
        return done();
    }

    [[nodiscard]] bool Ready(const char* path) const {
        return _game->Finder().Find(path).status == platform::InputTargetLookup::Status::Ready;
    }

    // Waits up to a minute for the element, then taps it and lets the finger finish.
    bool TapWhenShown(const char* path) {
        if (!StepUntil([this, path] { return Ready(path); }, 60.0)) {
            return false;
        }
        _finger->Tap(_game->Finder().Find(path).screenPosition);
        return StepUntil([this] { return !_finger->IsBusy(); }, 1.0);
    }

    testing_support::TempFolder _folder;
    std::unique_ptr<ComposedGame> _game;
    std::unique_ptr<HumanFinger> _finger;

private:
    double _frameSeconds = 1.0 / 60.0;
};

}  // namespace project::harness
