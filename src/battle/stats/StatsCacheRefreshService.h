// Writes evaluated stats into the cells: an owner's kind, and with it the same kind of every target
// registered under that owner.
#pragma once

#include <vector>

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class CachedStat;
class IImpactable;
class StatEventsHolder;
class StatValueEvaluator;

class StatsCacheRefreshService final {
public:
    using Inject = platform::di::Inject<StatEventsHolder&, StatValueEvaluator&>;
    StatsCacheRefreshService(StatEventsHolder& holder, StatValueEvaluator& evaluator)
        : _statEventsHolder(holder), _statValueEvaluator(evaluator) {
        _targets.reserve(512);
    }
    StatsCacheRefreshService(const StatsCacheRefreshService&) = delete;
    StatsCacheRefreshService& operator=(const StatsCacheRefreshService&) = delete;

    [[nodiscard]] CachedStat& GetOrCreateCachedStat(app::PlayerType owner, app::EUpgradeType kind);
    // Evaluates the target's kind into its cell first when the cell is missing.
    [[nodiscard]] CachedStat& GetOrCreateCachedStat(IImpactable& target, app::EUpgradeType kind);
    void RefreshAllPlayers();
    void RefreshOwner(app::PlayerType owner);
    void RefreshOwnerUpgrade(app::PlayerType owner, app::EUpgradeType kind);
    void RefreshTargetUpgrade(IImpactable& target, app::EUpgradeType kind);
    void RefreshOwnedTargetsUpgrade(app::PlayerType owner, app::EUpgradeType kind);
    [[nodiscard]] bool HasCachedStats(const IImpactable& target) const;

private:
    StatEventsHolder& _statEventsHolder;
    StatValueEvaluator& _statValueEvaluator;
    // Reused by every refresh; a listener may clear targets while the list is walked.
    std::vector<IImpactable*> _targets;
};

}  // namespace brevok::Gameplays
