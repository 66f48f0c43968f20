// When seasons begin and end, always in UTC: the active definition's anchor gates only the first
// season; every season starts when it is made and ends after its days, or at 00:00 UTC on the first
// day of the next month. Stateless over the catalogue; main thread.
#pragma once

#include "app/time/DateTime.h"
#include "platform/di/Inject.h"
#include "quests/battle_pass/model/BattlePassSeason.h"

namespace brevok::BattlePass {

class BattlePassCatalogProvider;

class BattlePassSchedule {
public:
    using Inject = platform::di::Inject<const BattlePassCatalogProvider&>;
    explicit BattlePassSchedule(const BattlePassCatalogProvider& catalog) : _catalog(catalog) {}
    BattlePassSchedule(const BattlePassSchedule&) = delete;
    BattlePassSchedule& operator=(const BattlePassSchedule&) = delete;

    // The parsed anchor as UTC; the earliest date-time when the text does not parse.
    [[nodiscard]] static app::DateTime GetAnchorUtc(const BattlePassSeasonDefinition& definition);
    // The catalogue has a definition to make seasons from.
    [[nodiscard]] bool HasActiveDefinition() const;
    // utcNow is at or after the active definition's anchor; false without one.
    [[nodiscard]] bool CanStartSeason(app::DateTime utcNow) const;
    // Days: start plus DurationDays days; UntilMonthEnd: the first day of the next month, 00:00 UTC.
    // Any other type throws std::out_of_range naming "DurationType".
    [[nodiscard]] static app::DateTime GetSeasonEndUtc(const BattlePassSeasonDefinition& definition,
                                                       app::DateTime startUtc);
    // Season seasonNumber of the active definition, starting at startUtc.
    [[nodiscard]] BattlePassSeason CreateSeason(int seasonNumber, app::DateTime startUtc) const;

private:
    const BattlePassCatalogProvider& _catalog;
};

}  // namespace brevok::BattlePass
