// The inventory's order: unlocked first, then rarity, then the unlock level, then input order.
#include "skins/inventory/InventorySkinDataSorting.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace brevok::Inventory {
namespace {

using Skins::ERarityType;

// Feeds short lists of cards through the inventory sort and compares the names that come out. The
// fixture turns each entry into a skin with its balance and a snapshot pointing to it, and the
// sort reaches the snapshot through the selector it is given. The keys work in ranks, so a later
// one decides only when all those before it are equal.
struct Entry {
    const char* id;
    bool unlocked;
    ERarityType rarity;
    int playerLevelUnlock;
};

// Cards of any type sort by the snapshot the selector gives.
struct Card {
    std::string name;
    SkinData data;
};

class InventorySkinDataSortingTest : public ::testing::Test {
protected:
    std::vector<Card> Cards(const std::vector<Entry>& entries) {
        std::vector<Card> cards;
        for (const Entry& entry : entries) {
            Skins::SkinBalance balance;
            balance.Rarity = entry.rarity;
            balance.PlayerLevelUnlock = entry.playerLevelUnlock;
            // The fixture owns the skin, because the snapshot keeps a plain pointer to it. Holding
            // it by unique_ptr keeps its address fixed while the vector grows.
            _skins.push_back(std::make_unique<Skins::FighterSkin>(entry.id, std::vector<std::string>{},
                                                                  Skins::BrevokSkin::Texts{}, balance,
                                                                  Skins::BrevokSkin::Card{}, ""));
            SkinData data;
            data.Skin = _skins.back().get();
            data.IsUnlocked = entry.unlocked;
            // The level goes into the snapshot as well as the balance, so the two agree; the
            // rarity is given through the balance alone.
            data.PlayerLevelUnlock = entry.playerLevelUnlock;
            cards.push_back({entry.id, data});
        }
        return cards;
    }
    static std::vector<std::string> Names(const std::vector<Card>& cards) {
        std::vector<std::string> names;
        for (const Card& card : cards) {
            names.push_back(card.name);
        }
        return names;
    }

    std::vector<std::unique_ptr<Skins::FighterSkin>> _skins;
};

TEST_F(InventorySkinDataSortingTest, UnlockedThenRarityThenUnlockLevelThenInputOrder) {
    struct Case {
        const char* what;
        std::vector<Entry> input;
        std::vector<std::string> expected;
    };
    // In the last case the lock splits five cards into three unlocked and two locked. Among the
    // unlocked, the common one leads despite its level 20, then the two rare ones follow by level,
    // 2 before 7. Among the locked, common at level 9 still precedes epic at level 1, because
    // rarity is compared first.
    const std::vector<Case> cases = {
        {"a locked skin follows every unlocked one, whatever its rarity",
         {{"locked_common", false, ERarityType::COMMON, 0}, {"legendary", true, ERarityType::LEGENDARY, 9}},
         {"legendary", "locked_common"}},
        {"common before legendary among unlocked skins",
         {{"legendary", true, ERarityType::LEGENDARY, 0},
          {"rare", true, ERarityType::RARE, 0},
          {"common", true, ERarityType::COMMON, 5}},
         {"common", "rare", "legendary"}},
        {"equal lock and rarity: the lower unlock level first",
         {{"late", true, ERarityType::EPIC, 12}, {"early", true, ERarityType::EPIC, 3}},
         {"early", "late"}},
        {"equal on every key: input order",
         {{"first", false, ERarityType::RARE, 4},
          {"second", false, ERarityType::RARE, 4},
          {"third", false, ERarityType::RARE, 4}},
         {"first", "second", "third"}},
        {"all keys at once",
         {{"l_epic", false, ERarityType::EPIC, 1},
          {"u_rare_7", true, ERarityType::RARE, 7},
          {"l_common", false, ERarityType::COMMON, 9},
          {"u_rare_2", true, ERarityType::RARE, 2},
          {"u_common", true, ERarityType::COMMON, 20}},
         {"u_common", "u_rare_2", "u_rare_7", "l_common", "l_epic"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The selector names its return type so that it hands out a reference; without it the
        // lambda would return a copy of the snapshot.
        const std::vector<Card> sorted = InventorySkinDataSorting::OrderByInventorySort(
            Cards(c.input), [](const Card& card) -> const SkinData& { return card.data; });
        EXPECT_EQ(Names(sorted), c.expected);
    }
}

}  // namespace
}  // namespace brevok::Inventory
