/*
 * Works out season dates from a definition and a given time, then lets the catalogue build the
 * season. CreateSeason feeds one start time both to GetSeasonEndUtc and to the catalogue, so the
 * two dates agree.
 */
#include "quests/battle_pass/season/BattlePassSchedule.h"

#include <stdexcept>

#include "app/time/DateTimeExtensions.h"
#include "quests/battle_pass/season/BattlePassCatalogProvider.h"

namespace brevok::BattlePass {

app::DateTime BattlePassSchedule::GetAnchorUtc(const BattlePassSeasonDefinition& definition) {
    app::DateTime parsed;
    if (!app::DateTimeExtensions::TryParseFromSerializableString(definition.AnchorUtc(), parsed)) {
        // Zero ticks is the lowest date-time, so an anchor that does not parse holds no season
        // back.
        return app::DateTime(0, app::DateTimeKind::Utc);
    }
    return app::DateTime(parsed.Ticks(), app::DateTimeKind::Utc);
}

bool BattlePassSchedule::HasActiveDefinition() const {
    return _catalog.HasActiveDefinition();
}

bool BattlePassSchedule::CanStartSeason(app::DateTime utcNow) const {
    // The first test guards the second: GetActiveDefinition requires a definition.
    return _catalog.HasActiveDefinition() && utcNow >= GetAnchorUtc(_catalog.GetActiveDefinition());
}

app::DateTime BattlePassSchedule::GetSeasonEndUtc(const BattlePassSeasonDefinition& definition,
                                                  app::DateTime startUtc) {
    app::DateTime end;
    switch (definition.DurationType()) {
        case EBattlePassSeasonDurationType::Days:
            // A 30-day season begun on 1 March at 10:00 ends on 31 March at 10:00. A sum out of
            // range ends at the maximum instead.
            if (!startUtc.TryAddTicks(
                    static_cast<std::int64_t>(definition.DurationDays()) * app::DateTime::TicksPerDay, end)) {
                end = app::DateTime::MaxValue();
            }
            return app::DateTime(end.Ticks(), app::DateTimeKind::Utc);
        case EBattlePassSeasonDurationType::UntilMonthEnd: {
            // December rolls over to January of the next year; a start on 15 March gives 1 April.
            const int year = startUtc.Month() == 12 ? startUtc.Year() + 1 : startUtc.Year();
            const int month = startUtc.Month() == 12 ? 1 : startUtc.Month() + 1;
            if (!app::DateTime::TryCreate(year, month, 1, 0, 0, 0, 0, app::DateTimeKind::Utc, end)) {
                end = app::DateTime(app::DateTime::MaxTicks, app::DateTimeKind::Utc);
            }
            return end;
        }
    }
    throw std::out_of_range("DurationType");
}

BattlePassSeason BattlePassSchedule::CreateSeason(int seasonNumber, app::DateTime startUtc) const {
    const BattlePassSeasonDefinition& active = _catalog.GetActiveDefinition();
    // Relabels the ticks as UTC without converting them, so the caller must pass a UTC time.
    const app::DateTime start(startUtc.Ticks(), app::DateTimeKind::Utc);
    return _catalog.GetSeason(active.Id(), seasonNumber, start, GetSeasonEndUtc(active, start));
}

}  // namespace brevok::BattlePass
