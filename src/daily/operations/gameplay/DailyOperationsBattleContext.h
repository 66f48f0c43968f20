// The daily-operations battle being played: its setup from the launch until the result handler lets
// it go (after a loss or a leave when the battle finishes, after a win when the end screen closes).
// A new launch replaces it. Read by the mode providers, the analytics and the results. Main thread.
#pragma once

#include "daily/operations/queries/DailyOperationsBattleSetupData.h"
#include "platform/di/Inject.h"

namespace brevok::App::DailyOperations::Gameplay {

class DailyOperationsBattleContext final {
public:
    using Inject = platform::di::Inject<>;
    DailyOperationsBattleContext() = default;
    DailyOperationsBattleContext(const DailyOperationsBattleContext&) = delete;
    DailyOperationsBattleContext& operator=(const DailyOperationsBattleContext&) = delete;

    [[nodiscard]] bool HasCurrentBattle() const { return _hasCurrentBattle; }
    // A copy of the held setup; the empty setup when no battle is held.
    [[nodiscard]] DailyOperationsBattleSetupData CurrentSetup() const { return _currentSetup; }
    // The held setup without a copy, for per-call readers; valid until the next Set or Clear.
    [[nodiscard]] const DailyOperationsBattleSetupData& CurrentSetupRef() const { return _currentSetup; }

    void SetCurrentBattle(DailyOperationsBattleSetupData setup) {
        _currentSetup = std::move(setup);
        _hasCurrentBattle = true;
    }
    void ClearCurrentBattle() {
        _currentSetup = {};
        _hasCurrentBattle = false;
    }

private:
    DailyOperationsBattleSetupData _currentSetup;
    bool _hasCurrentBattle = false;
};

}  // namespace brevok::App::DailyOperations::Gameplay
