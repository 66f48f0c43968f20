// Draws the reward rows of one booster: a rolls count uniform in the definition's range, then the
// pity-timer roller over every row (pity ids "<row index>_<booster id>_<reward id>"), the pool
// being the booster id, so all boosters of one id share their counters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Random.h"
#include "platform/di/Inject.h"
#include "skins/boosters/BoosterConfig.h"
#include "skins/boosters/BoostersRandomSeed.h"
#include "skins/boosters/PityTimerTypes.h"

namespace brevok::Boosters {

class PityTimerProvider;

class BoosterPityEntryIdBuilder {
public:
    // "{index}_{boosterId}_{rewardId}".
    [[nodiscard]] static std::string Create(int rowIndex, std::string_view boosterId, std::string_view rewardId);
};

class BoosterPityOpenService final {
public:
    using Inject = platform::di::Inject<PityTimerProvider&, BoostersRandomSeed>;
    BoosterPityOpenService(PityTimerProvider& pityTimerProvider, BoostersRandomSeed seed)
        : BoosterPityOpenService(pityTimerProvider, seed.CreateGenerator("BoosterPityOpenService")) {}
    BoosterPityOpenService(PityTimerProvider& pityTimerProvider, platform::Random random)
        : _pityTimerProvider(pityTimerProvider), _random(std::move(random)) {}
    BoosterPityOpenService(const BoosterPityOpenService&) = delete;
    BoosterPityOpenService& operator=(const BoosterPityOpenService&) = delete;

    // The drawn rows in draw order, pointing into config's rows; the pool's counters are saved.
    [[nodiscard]] std::vector<const BoosterDropRewardData*> Open(const BoosterConfig& config);

private:
    [[nodiscard]] int RollDropsCount(const BoosterRange& range);

    PityTimerProvider& _pityTimerProvider;
    platform::Random _random;
    PityOpenRequest _request;
};

}  // namespace brevok::Boosters
