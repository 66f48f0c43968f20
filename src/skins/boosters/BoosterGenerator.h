// Makes and grants the cards of an opening. GenerateBoosterCardsFor draws one booster's rows
// among the skins whose fragments may drop now and builds a card per row (skin cards first).
// GrantOpening is the one grant step of an opening: it draws every booster's cards, then takes
// the held boosters (when the opening is of held ones) and grants all cards in one transaction of
// the settings store, so a crash leaves either the boosters held or their cards granted; a grant
// that cannot be made takes nothing. Main thread only.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/rewards/RewardEntityData.h"
#include "platform/di/Inject.h"
#include "skins/boosters/BoosterCardInfo.h"
#include "skins/boosters/BoosterConfig.h"

namespace project::Rewards {
class RewardsCollector;
class RewardsEntitiesProvider;
}  // namespace project::Rewards

namespace brevok::Inventory {
class SkinDataProvider;
}

namespace platform {
class ISettingsStore;
}

namespace brevok::Skins {
class BrevokSkin;
class FragmentsController;
class SkinsFilterService;
}  // namespace brevok::Skins

namespace brevok::Boosters {

class BoosterInventoryService;
class BoosterPityOpenService;
class BoosterRewardCardInfoFactory;

class BoosterGenerator final {
public:
    // The analytics resource type of a booster's cards; their placement is CardsCollection + "/" + id.
    static constexpr std::string_view ResourceType = "skins_booster";
    static constexpr std::string_view CardsCollection = "CardsCollection";

    using Inject = platform::di::Inject<Skins::SkinsFilterService&, BoosterPityOpenService&,
                                        BoosterRewardCardInfoFactory&, Skins::FragmentsController&,
                                        Inventory::SkinDataProvider&, project::Rewards::RewardsEntitiesProvider&,
                                        project::Rewards::RewardsCollector&, BoosterInventoryService&,
                                        platform::ISettingsStore&>;
    BoosterGenerator(Skins::SkinsFilterService& skinsFilter, BoosterPityOpenService& pityOpen,
                     BoosterRewardCardInfoFactory& cardInfoFactory, Skins::FragmentsController& fragments,
                     Inventory::SkinDataProvider& skinData, project::Rewards::RewardsEntitiesProvider& rewards,
                     project::Rewards::RewardsCollector& collector, BoosterInventoryService& inventory,
                     platform::ISettingsStore& store)
        : _skinsFilter(skinsFilter),
          _pityOpen(pityOpen),
          _cardInfoFactory(cardInfoFactory),
          _fragments(fragments),
          _skinData(skinData),
          _rewards(rewards),
          _collector(collector),
          _inventory(inventory),
          _store(store) {}
    BoosterGenerator(const BoosterGenerator&) = delete;
    BoosterGenerator& operator=(const BoosterGenerator&) = delete;

    // One booster's cards, skin cards before currency cards; the pity counters are saved. A
    // fragments row drawn while no skin can drop gives no card (a warning names the booster).
    [[nodiscard]] std::vector<std::unique_ptr<BoosterCardInfo>> GenerateBoosterCardsFor(const BoosterConfig& config);
    // Draws count boosters' cards, then takes count boosters of the id from the inventory when
    // takeFromInventory and grants every card, committed together. On success appends the cards
    // (refreshed after the grant; all skin cards, then all currency cards) to cards and returns
    // true. False (logged, nothing taken or granted, cards untouched) when count is below 1, fewer
    // than count are held, or a card cannot be granted.
    bool GrantOpening(const BoosterConfig& config, int count, bool takeFromInventory,
                      std::vector<std::unique_ptr<BoosterCardInfo>>& cards);
    // Refreshes a granted skin card: the skin's fragments total and its fragments before the card,
    // and its inventory snapshot.
    void SetPostRewardFragmentsInfo(SkinBoosterCardInfo& card) const;
    // Skin cards, then currency cards, each in list order. Throws std::invalid_argument
    // "Unsupported card info type: {type}" for another kind.
    static void OrderBoosterCards(std::vector<std::unique_ptr<BoosterCardInfo>>& cards);

private:
    void GetAllAvailableSkinsToDrop();
    // Appends the card's reward record; false (logged) when it cannot be made. Throws
    // std::invalid_argument for an unknown card kind.
    bool TryAppendReward(const BoosterCardInfo& card, std::vector<project::Rewards::RewardEntityData>& records);

    Skins::SkinsFilterService& _skinsFilter;
    BoosterPityOpenService& _pityOpen;
    BoosterRewardCardInfoFactory& _cardInfoFactory;
    Skins::FragmentsController& _fragments;
    Inventory::SkinDataProvider& _skinData;
    project::Rewards::RewardsEntitiesProvider& _rewards;
    project::Rewards::RewardsCollector& _collector;
    BoosterInventoryService& _inventory;
    platform::ISettingsStore& _store;
    // Reused between boosters.
    std::vector<const Skins::BrevokSkin*> _availableSkins;
};

}  // namespace brevok::Boosters
