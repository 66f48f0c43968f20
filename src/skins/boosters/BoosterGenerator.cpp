/*
 * Turns drawn reward rows into cards and the cards into one reward grant. GrantOpening calls
 * GenerateBoosterCardsFor once per booster, then makes a reward record for each card and checks
 * them all. Only after that does it touch the inventory and call the collector, and it puts the
 * boosters back if the collector refuses. Skin cards are refreshed last, because their numbers are
 * worked out from the amounts after the grant. The skin pool is a member that is filled before
 * each draw and emptied after it, so draws must not overlap.
 */
#include "skins/boosters/BoosterGenerator.h"

#include <stdexcept>
#include <typeinfo>

#include "app/collections/ListHelper.h"
#include "economy/rewards/RewardsCollector.h"
#include "economy/rewards/RewardsEntitiesProvider.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "skins/boosters/BoosterInventoryService.h"
#include "skins/boosters/BoosterPityOpenService.h"
#include "skins/boosters/BoosterRewardCardInfoFactory.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/skin_system/SkinsFilterService.h"

namespace brevok::Boosters {

namespace {

// 0 skin, 1 currency; another kind is a programmer mistake.
int CardKindOrder(const BoosterCardInfo& card) {
    if (dynamic_cast<const SkinBoosterCardInfo*>(&card) != nullptr) {
        return 0;
    }
    if (dynamic_cast<const CurrencyBoosterCardInfo*>(&card) != nullptr) {
        return 1;
    }
    throw std::invalid_argument(std::string("Unsupported card info type: ") + typeid(card).name());
}

}  // namespace

std::vector<std::unique_ptr<BoosterCardInfo>> BoosterGenerator::GenerateBoosterCardsFor(const BoosterConfig& config) {
    // Fills the pool that the card factory reads below. It is filtered and shuffled again for each
    // booster, so an opening of 3 does this three times.
    GetAllAvailableSkinsToDrop();
    const std::vector<const BoosterDropRewardData*> rows = _pityOpen.Open(config);
    std::vector<std::unique_ptr<BoosterCardInfo>> cards;
    cards.reserve(rows.size());
    for (const BoosterDropRewardData* row : rows) {
        std::unique_ptr<BoosterCardInfo> card = _cardInfoFactory.Create(*row, _availableSkins);
        if (card == nullptr) {
            platform::Log::Warning("BoosterGenerator", "GenerateBoosterCardsFor",
                                   "booster " + config.Id() + " drew fragments '" + row->RewardId() +
                                       "' but no skin can drop now; the row gives no card");
            // A booster can therefore show fewer cards than it drew rows: 5 rows with one skipped
            // give 4 cards.
            continue;
        }
        cards.push_back(std::move(card));
    }
    // Drops the skin pointers so that none are kept between draws; the next call collects them
    // again.
    _availableSkins.clear();
    OrderBoosterCards(cards);
    return cards;
}

bool BoosterGenerator::GrantOpening(const BoosterConfig& config, int count, bool takeFromInventory,
                                    std::vector<std::unique_ptr<BoosterCardInfo>>& cards) {
    if (count < 1) {
        platform::Log::Error("BoosterGenerator", "GrantOpening",
                             "booster " + config.Id() + ": count " + std::to_string(count) + " opens nothing");
        return false;
    }
    if (takeFromInventory && _inventory.GetAmount(config.Id()) < count) {
        platform::Log::Error("BoosterGenerator", "GrantOpening",
                             "booster " + config.Id() + ": " + std::to_string(count) + " to open but " +
                                 std::to_string(_inventory.GetAmount(config.Id())) + " held; nothing taken");
        return false;
    }
    // Cards gather in a local list, so a failed opening returns with the caller's list as it was.
    std::vector<std::unique_ptr<BoosterCardInfo>> opened;
    for (int i = 0; i < count; ++i) {
        for (auto& card : GenerateBoosterCardsFor(config)) {
            opened.push_back(std::move(card));
        }
    }
    std::vector<project::Rewards::RewardEntityData> records;
    records.reserve(opened.size());
    for (const auto& card : opened) {
        if (!TryAppendReward(*card, records)) {
            return false;
        }
    }
    // Every record is checked before the first change to the inventory, so one card that cannot be
    // granted refuses the whole opening. With 3 boosters of 5 cards, a failure at the 15th gives
    // up the other 14 too.
    for (const project::Rewards::RewardEntityData& record : records) {
        std::string error;
        if (!project::Rewards::RewardsCollector::IsGrantable(record, error)) {
            platform::Log::Error("BoosterGenerator", "GrantOpening",
                                 "booster " + config.Id() + ": a card cannot be granted (" + error + "); nothing taken");
            return false;
        }
    }
    if (takeFromInventory) {
        // Set in the store just before the grant, so the grant's commit carries it.
        _inventory.Take(config.Id(), count);
    }
    const std::string placement = std::string(CardsCollection) + "/" + config.Id();
    // The take has already happened, so a refusal is undone with Add. With 5 held and 2 to open,
    // the amount goes 5, 3, 5, and AmountChanged is raised for both steps.
    if (!_collector.CollectRewards(records, ResourceType, config.Id(), 0, placement)) {
        if (takeFromInventory) {
            _inventory.Add(config.Id(), count);
        }
        platform::Log::Error("BoosterGenerator", "GrantOpening",
                             "booster " + config.Id() + ": the grant was refused; nothing taken");
        return false;
    }
    if (records.empty() && takeFromInventory) {
        // The collector commits nothing for an empty grant; the take is committed on its own.
        _store.Save();
    }
    // This has to follow the grant, because the refresh subtracts the card's income from the
    // amount held now.
    for (auto& card : opened) {
        if (auto* skinCard = dynamic_cast<SkinBoosterCardInfo*>(card.get())) {
            SetPostRewardFragmentsInfo(*skinCard);
        }
    }
    // Each booster's cards are already in order, but joining boosters mixes the kinds again: skin,
    // currency, skin, currency becomes skin, skin, currency, currency.
    OrderBoosterCards(opened);
    for (auto& card : opened) {
        cards.push_back(std::move(card));
    }
    return true;
}

void BoosterGenerator::SetPostRewardFragmentsInfo(SkinBoosterCardInfo& card) const {
    const int total = _fragments.GetFragmentsSavingAmountFor(card.SkinId, 0);
    // The amount read here already includes the granted card: 30 fragments now, with 10 from the
    // card, give 20 before it. Called before the grant, the result would be too low by the card's
    // income.
    const int current = _fragments.GetFragmentsAmountFor(card.SkinId, 0) - card.IncomeFragmentsAmount;
    // A card that points to a skin gets a new snapshot; one without a skin keeps the snapshot it
    // has.
    Inventory::SkinData data = card.SkinData().Skin != nullptr ? _skinData.CreateDataFor(*card.SkinData().Skin)
                                                                : card.SkinData();
    card.UpdateData(std::move(data), total, current);
}

void BoosterGenerator::OrderBoosterCards(std::vector<std::unique_ptr<BoosterCardInfo>>& cards) {
    std::vector<std::unique_ptr<BoosterCardInfo>> ordered;
    ordered.reserve(cards.size());
    // One pass per kind keeps the list order within a kind: currency A, skin B, currency C becomes
    // B, A, C. Moving a card out leaves a null entry behind, so the null test is what lets the
    // second pass run over the same list. Entries that were null from the start are dropped.
    for (int kind = 0; kind < 2; ++kind) {
        for (auto& card : cards) {
            if (card != nullptr && CardKindOrder(*card) == kind) {
                ordered.push_back(std::move(card));
            }
        }
    }
    cards = std::move(ordered);
}

void BoosterGenerator::GetAllAvailableSkinsToDrop() {
    Quenby::SkinSystem::Filter filter;
    filter.Availability = Quenby::SkinSystem::EAvailability::Available;
    filter.CanDropFragments = Quenby::SkinSystem::ECanDropFragments::CanDrop;
    _skinsFilter.GetFilteredSkins(_availableSkins, filter, true);
    // Shuffled after filtering, so the factory receives the droppable skins in a random order.
    app::ListHelper::ShuffleWithoutAllocation(_availableSkins);
}

bool BoosterGenerator::TryAppendReward(const BoosterCardInfo& card,
                                       std::vector<project::Rewards::RewardEntityData>& records) {
    project::Rewards::RewardEntityData record;
    bool parsed = false;
    if (const auto* skinCard = dynamic_cast<const SkinBoosterCardInfo*>(&card)) {
        parsed = _rewards.TryParseSkinFragmentsReward(skinCard->SkinId, skinCard->IncomeFragmentsAmount, record);
    } else if (const auto* currencyCard = dynamic_cast<const CurrencyBoosterCardInfo*>(&card)) {
        parsed = _rewards.TryParseCurrencyReward(currencyCard->CurrencyId, currencyCard->IncomeAmount, record);
    } else {
        // Cards from GenerateBoosterCardsFor have already passed CardKindOrder, which throws for
        // an unknown kind. A new card kind therefore has to be added both there and here.
        throw std::invalid_argument(std::string("Unsupported card info type: ") + typeid(card).name());
    }
    if (!parsed) {
        platform::Log::Error("BoosterGenerator", "ApplyCards", "a card's reward could not be made; nothing taken");
        return false;
    }
    // Reached only for a parsed reward, so the list never receives a half-made record.
    records.push_back(std::move(record));
    return true;
}

}  // namespace brevok::Boosters
