// Owns the running season's saved record: loads it when made (a missing or unreadable record is
// replaced by the empty one and saved at once, so the key exists from the first start on), answers
// its values, and saves after every change. Main thread.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "quests/battle_pass/model/BattlePassEnums.h"
#include "quests/battle_pass/progress/BattlePassRuntimeData.h"

namespace brevok::BattlePass {

class BattlePassRuntimeRepository;
struct BattlePassRewardClaim;
struct BattlePassSeason;

class BattlePassStateService {
public:
    using Inject = platform::di::Inject<BattlePassRuntimeRepository&>;
    explicit BattlePassStateService(BattlePassRuntimeRepository& repository);
    BattlePassStateService(const BattlePassStateService&) = delete;
    BattlePassStateService& operator=(const BattlePassStateService&) = delete;

    // The saved definition id is not empty.
    [[nodiscard]] bool HasSeason() const { return !_data.SeasonDefinitionId.empty(); }
    [[nodiscard]] const std::string& SeasonDefinitionId() const { return _data.SeasonDefinitionId; }
    [[nodiscard]] std::int64_t SeasonStartUtcTicks() const { return _data.SeasonStartUtcTicks; }
    [[nodiscard]] std::int64_t SeasonEndUtcTicks() const { return _data.SeasonEndUtcTicks; }
    [[nodiscard]] int SeasonNumber() const { return _data.SeasonNumber; }
    [[nodiscard]] int Points() const { return _data.Points; }
    [[nodiscard]] bool IsPremiumActivated() const { return _data.IsPremiumActivated; }
    [[nodiscard]] int ClaimedEndlessRewardsCount() const { return _data.ClaimedEndlessRewardsCount; }
    [[nodiscard]] const BattlePassRuntimeData& Data() const { return _data; }

    void SetPoints(int points);
    // Sets the points without committing them: the caller's next store Save does (a bought level
    // commits its "Hard" and its points together).
    void WritePoints(int points);
    void ActivatePremium();
    // Sets the premium flag without committing it (see WritePoints).
    void WritePremiumActivated();
    // The free list for Free, the premium one for Premium; another value throws std::out_of_range
    // naming "track".
    [[nodiscard]] const std::vector<int>& GetClaimedLevels(EBattlePassTrack track) const;
    [[nodiscard]] bool IsLevelClaimed(int level, EBattlePassTrack track) const;
    // Records the claims in order (an endless claim counts one, a level claim joins its track's list
    // once) and saves once.
    void MarkRewardsClaimed(std::span<const BattlePassRewardClaim> claims);
    // As MarkRewardsClaimed without committing: the grant that follows commits both at once.
    void WriteRewardsClaimed(std::span<const BattlePassRewardClaim> claims);
    // Puts back a record taken before a Write... call whose commit did not happen.
    void Restore(const BattlePassRuntimeData& data);
    // The new season's fresh record; saved; SeasonChanged.
    void StartSeason(const BattlePassSeason& season);
    // Writes the season's fresh record to the store without committing it or changing the record
    // this service answers from; the StartSeason that follows makes it the running one.
    void WriteSeasonRecord(const BattlePassSeason& season);
    // The empty record; saved; SeasonChanged.
    void Reset();
    void Save();

    platform::Event<> SeasonChanged;

private:
    void Apply(std::span<const BattlePassRewardClaim> claims);

    BattlePassRuntimeRepository& _repository;
    BattlePassRuntimeData _data;
};

}  // namespace brevok::BattlePass
