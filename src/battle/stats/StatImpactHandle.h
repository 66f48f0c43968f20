// The handle the stats service returns for an applied impact: a small value naming the impact's
// row {index, generation}; disposing it removes the impact (with every row applied with it) once
// and silently. A handle whose impact is already gone (its target cleared) removes nothing.
// Letting a handle go without disposing it leaves the impact applied. Move-only.
#pragma once

#include <utility>

#include "battle/stats/IStatImpactHandle.h"
#include "battle/stats/StatImpactTable.h"

namespace brevok::Gameplays {

class StatsController;

class StatImpactHandle final : public IStatImpactHandle {
public:
    StatImpactHandle() = default;
    StatImpactHandle(StatsController& stats, StatImpactId id) : _stats(&stats), _id(id) {}
    StatImpactHandle(StatImpactHandle&& other) noexcept
        : _stats(std::exchange(other._stats, nullptr)), _id(other._id) {}
    StatImpactHandle& operator=(StatImpactHandle&& other) noexcept {
        _stats = std::exchange(other._stats, nullptr);
        _id = other._id;
        return *this;
    }
    StatImpactHandle(const StatImpactHandle&) = delete;
    StatImpactHandle& operator=(const StatImpactHandle&) = delete;

    [[nodiscard]] bool IsDisposed() const override { return _stats == nullptr; }
    void Dispose() override;
    [[nodiscard]] StatImpactId Id() const { return _id; }

private:
    StatsController* _stats = nullptr;
    StatImpactId _id;
};

}  // namespace brevok::Gameplays
