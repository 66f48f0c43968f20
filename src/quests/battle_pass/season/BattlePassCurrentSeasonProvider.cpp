/*
 * Joins the saved state, which holds the definition id, number and dates, with the catalogue,
 * which holds the content. HasSeason answers whether the two fit; Content, and through it the
 * product id, progression, reward and level getters, throws when they don't. These go through one
 * cached lookup keyed by id and number, while GetSeason asks the catalogue anew.
 */
#include "quests/battle_pass/season/BattlePassCurrentSeasonProvider.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "platform/core/Log.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/season/BattlePassCatalogProvider.h"

namespace brevok::BattlePass {

namespace {

// Brings saved ticks into the range a date-time can hold before making one: -5 becomes 0, and a
// value above MaxTicks becomes MaxTicks.
app::DateTime Utc(std::int64_t ticks) {
    return app::DateTime(std::clamp<std::int64_t>(ticks, 0, app::DateTime::MaxTicks), app::DateTimeKind::Utc);
}

}  // namespace

// HasSeason is called for its log alone, so a saved season missing from the catalogue is reported
// as soon as the provider is made.
BattlePassCurrentSeasonProvider::BattlePassCurrentSeasonProvider(BattlePassStateService& state,
                                                                 const BattlePassCatalogProvider& catalog)
    : _state(state), _catalog(catalog) {
    (void)HasSeason();
}

bool BattlePassCurrentSeasonProvider::HasSeason() const {
    if (!_state.HasSeason()) {
        return false;
    }
    BattlePassCatalogProvider::Content content;
    if (TryGetContent(content)) {
        return true;
    }
    // Remembering the id keeps repeated calls from logging again; a different missing id is still
    // reported.
    if (_reportedMissingId != _state.SeasonDefinitionId()) {
        _reportedMissingId = _state.SeasonDefinitionId();
        platform::Log::Error("BattlePassCurrentSeasonProvider", "HasSeason",
                             "the saved season definition '" + _reportedMissingId +
                                 "' (or its content) is not in the catalogue; the next season starts afresh");
    }
    return false;
}

BattlePassSeason BattlePassCurrentSeasonProvider::GetSeason() const {
    return _catalog.GetSeason(_state.SeasonDefinitionId(), _state.SeasonNumber(),
                              Utc(_state.SeasonStartUtcTicks()), Utc(_state.SeasonEndUtcTicks()));
}

// Read straight from the state, like the two dates below, so it answers even for a season
// HasSeason rejects.
int BattlePassCurrentSeasonProvider::GetSeasonNumber() const {
    return _state.SeasonNumber();
}

app::DateTime BattlePassCurrentSeasonProvider::GetSeasonStartUtc() const {
    return Utc(_state.SeasonStartUtcTicks());
}

app::DateTime BattlePassCurrentSeasonProvider::GetSeasonEndUtc() const {
    return Utc(_state.SeasonEndUtcTicks());
}

std::string BattlePassCurrentSeasonProvider::GetPremiumProductId() const {
    return Content().Definition->PremiumProductId();
}

const BattlePassProgressionDefinition& BattlePassCurrentSeasonProvider::GetProgression() const {
    // The temporary Content holds only pointers, so the reference leads into the catalogue and
    // outlives the temporary.
    return *Content().Progression;
}

const BattlePassEndlessRewardDefinition& BattlePassCurrentSeasonProvider::GetEndlessReward() const {
    return *Content().EndlessReward;
}

bool BattlePassCurrentSeasonProvider::TryGetContent(BattlePassCatalogProvider::Content& content) const {
    // A failed lookup is cached as well, and stays failed until the saved id or number changes.
    if (_cachedId != _state.SeasonDefinitionId() || _cachedNumber != _state.SeasonNumber()) {
        _cachedId = _state.SeasonDefinitionId();
        _cachedNumber = _state.SeasonNumber();
        _cachedFound = _catalog.TryGetContent(_cachedId, _cachedNumber, _cachedContent);
    }
    content = _cachedContent;
    return _cachedFound;
}

BattlePassCatalogProvider::Content BattlePassCurrentSeasonProvider::Content() const {
    BattlePassCatalogProvider::Content content;
    if (!TryGetContent(content)) {
        throw std::out_of_range("BattlePassCurrentSeasonProvider: the saved season definition '" +
                                _state.SeasonDefinitionId() + "' or its content is not in the catalogue");
    }
    return content;
}

const project::Rewards::RewardDataPtr& BattlePassCurrentSeasonProvider::GetEndlessRewardData() const {
    return GetEndlessReward().Reward();
}

const BattlePassLevelDefinition& BattlePassCurrentSeasonProvider::GetLevel(int level) const {
    const BattlePassProgressionDefinition& progression = GetProgression();
    assert(level >= 1 && level <= progression.MaxLevel() &&
           "BattlePassCurrentSeasonProvider->GetLevel: out of range");
    // Level 1 sits at index 0, level 5 at index 4.
    return progression.Levels()[static_cast<std::size_t>(level - 1)];
}

const project::Rewards::RewardDataPtr& BattlePassCurrentSeasonProvider::GetLevelReward(
    int level, EBattlePassTrack track) const {
    switch (track) {
        case EBattlePassTrack::Free:
            return GetLevel(level).FreeReward();
        case EBattlePassTrack::Premium:
            return GetLevel(level).PremiumReward();
    }
    // Reached only by a value outside the two handled tracks.
    throw std::out_of_range("track");
}

}  // namespace brevok::BattlePass
