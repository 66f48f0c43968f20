// The battle's evaluated stat cells: one per owner and kind, made at construction and never
// replaced (a reference taken once stays valid for the container's life), and one per target and
// kind, made on first use and dropped when the target raises Cleared. Main thread only.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <vector>

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "app/types/PlayerTypeExtensions.h"
#include "app/types/UpgradeTypeExtensions.h"
#include "battle/stats/CachedStat.h"
#include "battle/stats/IImpactable.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class StatEventsHolder final {
public:
    using Inject = platform::di::Inject<>;
    StatEventsHolder() = default;
    ~StatEventsHolder();
    StatEventsHolder(const StatEventsHolder&) = delete;
    StatEventsHolder& operator=(const StatEventsHolder&) = delete;

    // The owner's cell; throws std::out_of_range for None.
    [[nodiscard]] CachedStat& GetCachedStat(app::PlayerType owner, app::EUpgradeType kind);
    // The target's cell, made with value 0 (and the target registered) when missing.
    [[nodiscard]] CachedStat& GetCachedStat(IImpactable& target, app::EUpgradeType kind);
    [[nodiscard]] bool ContainsCachedStats(const IImpactable& target) const;
    [[nodiscard]] bool ContainsCachedStat(const IImpactable& target, app::EUpgradeType kind) const;

    void UpdateValue(app::PlayerType owner, app::EUpgradeType kind, float value);
    // Writes the target's cell; a missing cell is made with the value and raises nothing.
    void UpdateValue(IImpactable& target, app::EUpgradeType kind, float value);
    // Appends the owner's registered targets to out.
    void GetImpactablesByOwner(app::PlayerType owner, std::vector<IImpactable*>& out) const;

private:
    struct TargetCells {
        std::map<app::EUpgradeType, std::unique_ptr<CachedStat>> cells;
        platform::SubscriptionId cleared = 0;
    };

    TargetCells& Register(IImpactable& target);
    void Forget(IImpactable& target);
    static std::size_t KindIndex(app::EUpgradeType kind);

    std::map<const IImpactable*, TargetCells> _impactableEvents;
    std::array<std::vector<IImpactable*>, app::PlayerTypeExtensions::PLAYERS_COUNT> _ownersWithImpacts;
    std::array<std::array<CachedStat, app::UpgradeTypeExtensions::USED_UPGRADES.size()>,
               app::PlayerTypeExtensions::PLAYERS_COUNT>
        _commonEvents;
};

}  // namespace brevok::Gameplays
