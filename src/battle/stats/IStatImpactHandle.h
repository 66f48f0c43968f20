// An applied impact; disposing the handle removes it, once.
#pragma once

namespace brevok::Gameplays {

class IStatImpactHandle {
public:
    virtual ~IStatImpactHandle() = default;
    [[nodiscard]] virtual bool IsDisposed() const = 0;
    // Removes the impact the first time; later calls do nothing.
    virtual void Dispose() = 0;
};

}  // namespace brevok::Gameplays
