// The base of small UI animations a screen runs on demand: Run plays it and calls back at its end,
// Stop ends it where it is. Initialize runs when the component wakes (or at the first Run).
#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace brevok::UIKit {

class UIElementAnimation : public platform::Component {
public:
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    virtual void Run(std::function<void()> callback) = 0;
    virtual void Stop() = 0;
    virtual void Initialize() { _isInitialized = true; }

protected:
    void Awake() override { Initialize(); }

private:
    bool _isInitialized = false;
};

}  // namespace brevok::UIKit
