/*
 * Holds one record in memory and hands the whole of it to the repository on each change. The
 * Write... methods stage a record and leave the commit to a later store save, while SetPoints,
 * ActivatePremium and MarkRewardsClaimed call their Write... counterpart and then commit. Restore
 * can put back an earlier copy when such a commit did not happen.
 */
#include "quests/battle_pass/progress/BattlePassStateService.h"

#include <algorithm>
#include <stdexcept>

#include "quests/battle_pass/claims/BattlePassRewardClaim.h"
#include "quests/battle_pass/model/BattlePassSeason.h"
#include "quests/battle_pass/progress/BattlePassRuntimeRepository.h"

namespace brevok::BattlePass {

BattlePassStateService::BattlePassStateService(BattlePassRuntimeRepository& repository)
    : _repository(repository) {
    if (!_repository.TryLoad(_data)) {
        _data = BattlePassRuntimeData::Empty();
        Save();
    }
}

void BattlePassStateService::SetPoints(int points) {
    WritePoints(points);
    _repository.Commit();
}

void BattlePassStateService::WritePoints(int points) {
    _data.Points = points;
    _repository.Write(_data);
}

void BattlePassStateService::ActivatePremium() {
    WritePremiumActivated();
    _repository.Commit();
}

void BattlePassStateService::WritePremiumActivated() {
    _data.IsPremiumActivated = true;
    _repository.Write(_data);
}

const std::vector<int>& BattlePassStateService::GetClaimedLevels(EBattlePassTrack track) const {
    switch (track) {
        case EBattlePassTrack::Free:
            return _data.ClaimedFreeTrackLevels;
        case EBattlePassTrack::Premium:
            return _data.ClaimedPremiumTrackLevels;
    }
    // Reached only by a value outside the two enumerators, such as a cast integer; both named
    // tracks have returned above.
    throw std::out_of_range("track");
}

bool BattlePassStateService::IsLevelClaimed(int level, EBattlePassTrack track) const {
    const std::vector<int>& levels = GetClaimedLevels(track);
    return std::find(levels.begin(), levels.end(), level) != levels.end();
}

void BattlePassStateService::MarkRewardsClaimed(std::span<const BattlePassRewardClaim> claims) {
    WriteRewardsClaimed(claims);
    _repository.Commit();
}

void BattlePassStateService::WriteRewardsClaimed(std::span<const BattlePassRewardClaim> claims) {
    Apply(claims);
    _repository.Write(_data);
}

// Changes memory only; the caller writes the record. Two free claims for level 3 followed by two
// endless claims add 3 to the free list once but raise the endless count by two, since endless
// claims carry no duplicate check.
void BattlePassStateService::Apply(std::span<const BattlePassRewardClaim> claims) {
    for (const BattlePassRewardClaim& claim : claims) {
        if (claim.IsEndless) {
            ++_data.ClaimedEndlessRewardsCount;
            continue;
        }
        std::vector<int>& levels = claim.Track == EBattlePassTrack::Premium ? _data.ClaimedPremiumTrackLevels
                                                                            : _data.ClaimedFreeTrackLevels;
        if (std::find(levels.begin(), levels.end(), claim.Level) == levels.end()) {
            levels.push_back(claim.Level);
        }
    }
}

void BattlePassStateService::Restore(const BattlePassRuntimeData& data) {
    _data = data;
    // The old record is staged again, so a later commit does not carry the abandoned change.
    _repository.Write(_data);
}

void BattlePassStateService::StartSeason(const BattlePassSeason& season) {
    _data = BattlePassRuntimeData::FromSeason(season);
    Save();
    // Raised after the save, so listeners that read this service already get the new season.
    SeasonChanged.Invoke();
}

void BattlePassStateService::WriteSeasonRecord(const BattlePassSeason& season) {
    _repository.Write(BattlePassRuntimeData::FromSeason(season));
}

void BattlePassStateService::Reset() {
    _data = BattlePassRuntimeData::Empty();
    Save();
    SeasonChanged.Invoke();
}

void BattlePassStateService::Save() {
    _repository.Save(_data);
}

}  // namespace brevok::BattlePass
