// Turns one drawn reward row into a card: an amount uniform in the row's range; a currency card
// (the level-scaled amount for CURRENCY_BY_LEVEL), or fragments of the named skin when it is
// available, else of a random available skin of the named rarity, else of any available skin.
#pragma once

#include <memory>
#include <vector>

#include "platform/core/Random.h"
#include "platform/di/Inject.h"
#include "skins/boosters/BoosterCardInfo.h"
#include "skins/boosters/BoosterConfig.h"
#include "skins/boosters/BoostersRandomSeed.h"

namespace brevok::Gameplays {
class ILevelProvider;
}

namespace project::Rewards {
class ILevelRewardCalculator;
}

namespace brevok::Inventory {
class SkinFragmentRewardContextFactory;
}

namespace brevok::Skins {
class BrevokSkin;
}

namespace brevok::Boosters {

class BoosterRewardCardInfoFactory final {
public:
    using Inject = platform::di::Inject<Inventory::SkinFragmentRewardContextFactory&,
                                        project::Rewards::ILevelRewardCalculator&, Gameplays::ILevelProvider&,
                                        BoostersRandomSeed>;
    BoosterRewardCardInfoFactory(Inventory::SkinFragmentRewardContextFactory& contexts,
                                 project::Rewards::ILevelRewardCalculator& rates, Gameplays::ILevelProvider& level,
                                 BoostersRandomSeed seed)
        : BoosterRewardCardInfoFactory(contexts, rates, level,
                                       seed.CreateGenerator("BoosterRewardCardInfoFactory")) {}
    BoosterRewardCardInfoFactory(Inventory::SkinFragmentRewardContextFactory& contexts,
                                 project::Rewards::ILevelRewardCalculator& rates, Gameplays::ILevelProvider& level,
                                 platform::Random random)
        : _contexts(contexts), _rates(rates), _level(level), _random(std::move(random)) {}
    BoosterRewardCardInfoFactory(const BoosterRewardCardInfoFactory&) = delete;
    BoosterRewardCardInfoFactory& operator=(const BoosterRewardCardInfoFactory&) = delete;

    // The row's card; null for a fragments row when no skin is available. Throws
    // std::invalid_argument "Unsupported reward type: {type}" for other reward types.
    [[nodiscard]] std::unique_ptr<BoosterCardInfo> Create(const BoosterDropRewardData& row,
                                                          const std::vector<const Skins::BrevokSkin*>& availableSkins);

private:
    [[nodiscard]] int RollAmount(const BoosterRange& range);
    [[nodiscard]] const Skins::BrevokSkin* PickSkin(const BoosterDropRewardData& row,
                                                    const std::vector<const Skins::BrevokSkin*>& availableSkins);

    Inventory::SkinFragmentRewardContextFactory& _contexts;
    project::Rewards::ILevelRewardCalculator& _rates;
    Gameplays::ILevelProvider& _level;
    platform::Random _random;
    // Reused for the skins of one rarity.
    std::vector<const Skins::BrevokSkin*> _candidates;
};

}  // namespace brevok::Boosters
