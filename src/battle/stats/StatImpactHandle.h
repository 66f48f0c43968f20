// The handle the stats service returns for an applied impact: runs its removal once.
#pragma once

#include <functional>
#include <utility>

#include "battle/stats/IStatImpactHandle.h"

namespace brevok::Gameplays {

class StatImpactHandle final : public IStatImpactHandle {
public:
    explicit StatImpactHandle(std::function<void()> disposeAction)
        : _disposeAction(std::move(disposeAction)) {}

    [[nodiscard]] bool IsDisposed() const override { return !_disposeAction; }
    void Dispose() override {
        // Taken before it runs, so a removal that disposes again finds nothing.
        std::function<void()> action = std::exchange(_disposeAction, nullptr);
        if (action) {
            action();
        }
    }

private:
    std::function<void()> _disposeAction;
};

}  // namespace brevok::Gameplays
