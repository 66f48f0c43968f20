// The last collected rank: the rank up to which the rank bar has been shown and its rewards granted,
// saved as "core_upgrades.last_collected_rank" (-1 until first set). It is loaded on construction.
// Main thread.
#pragma once

#include <string>

#include "platform/di/Inject.h"

namespace platform {
class ISettingsStore;
}

namespace brevok::CoreUpgrades {

class CoreUpgradesRankEvaluator;

class CoreUpgradesCollectedRankTracker final {
public:
    static constexpr int NotSet = -1;

    using Inject = platform::di::Inject<CoreUpgradesRankEvaluator&, platform::ISettingsStore&>;
    CoreUpgradesCollectedRankTracker(CoreUpgradesRankEvaluator& ranks, platform::ISettingsStore& store);
    CoreUpgradesCollectedRankTracker(const CoreUpgradesCollectedRankTracker&) = delete;
    CoreUpgradesCollectedRankTracker& operator=(const CoreUpgradesCollectedRankTracker&) = delete;

    // Jumps to the current rank when none was saved or shouldResetLastCollectedRank is set, writing
    // it without committing (the caller's Save commits it with the levels it goes with).
    void Setup(bool shouldResetLastCollectedRank);
    // Sets and commits the rank at once.
    void SetCollectedRank(int rank);
    // Sets the rank without committing: the caller's next Save (a reward grant's) commits both.
    void StageCollectedRank(int rank);
    [[nodiscard]] int GetLastCollectedRank() const { return _cachedLastCollectedRank; }

private:
    CoreUpgradesRankEvaluator& _rankEvaluator;
    platform::ISettingsStore& _store;
    std::string _prefsKey;
    int _cachedLastCollectedRank = NotSet;
};

}  // namespace brevok::CoreUpgrades
