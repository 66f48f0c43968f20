// The skin registry, lock flags, fragments, filters and levels over the game's real bindings.
#include <gtest/gtest.h>

#include "platform/store/InMemorySettingsStore.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/skin_system/SkinsUpgradesChecker.h"
#include "skins/support/GameEconomyRig.h"
#include "support/LogCapture.h"

namespace brevok::Skins {
namespace {

using namespace Quenby::SkinSystem;

// The store outlives each rig, so a test restarts the game by building another rig over it. _level
// is the player's level for the next Restart().
class SkinSystemTest : public ::testing::Test {
protected:
    std::unique_ptr<skins_testing::GameEconomyRig> Restart() {
        auto rig = std::make_unique<skins_testing::GameEconomyRig>(_store);
        // Set before Start(), so the lock flags are worked out from this level from the beginning.
        rig->level.level = _level;
        rig->Start();
        return rig;
    }
    // The id must name a BrevokSkin in the rig's collection, as the result of the cast is
    // dereferenced unchecked. The reference belongs to that rig and must not be used after it is
    // gone.
    static const BrevokSkin& Find(skins_testing::GameEconomyRig& rig, const char* id) {
        return *dynamic_cast<const BrevokSkin*>(rig.Get<SkinsConfigsCollection>().FindSkin(id));
    }

    testing_support::LogCapture _log;
    platform::InMemorySettingsStore _store;
    int _level = 1;
};

TEST_F(SkinSystemTest, FirstStartSelectsTheDefaultsInRestoreOrder) {
    // Built by hand instead of through Restart(), which would have started the rig already: the
    // defaults are selected during Start(), so the subscription has to come before it.
    auto rig = std::make_unique<skins_testing::GameEconomyRig>(_store);
    std::vector<std::string> selected;
    rig->Get<Quenby::SkinSystem::SkinSystem>().SkinSelected.Subscribe(
        [&](Skin& skin) { selected.push_back(skin.Id()); });

    rig->Start();

    EXPECT_EQ(selected, (std::vector<std::string>{"blue", "hut", "scout", "chief", "classic"}));
    EXPECT_TRUE(rig->Get<Quenby::SkinSystem::SkinSystem>().IsInitialized());
}

TEST_F(SkinSystemTest, SelectionIsRestoredAfterARestartUnlessTheSkinIsLocked) {
    {
        // The block ends this rig before the second one starts, so what the second one restores
        // can only have come from the store.
        auto rig = Restart();
        auto& system = rig->Get<Quenby::SkinSystem::SkinSystem>();
        auto& lockState = rig->Get<SkinLockStateService>();
        // fort and red start locked. Without these two lines their selection would be dropped at
        // the restart, as boss's is.
        lockState.SetLockedState(Find(*rig, "fort"), false);
        lockState.SetLockedState(Find(*rig, "red"), false);
        system.SelectSkin(*rig->Get<SkinsConfigsCollection>().FindSkin("fort"), true);
        system.SelectSkin(*rig->Get<SkinsConfigsCollection>().FindSkin("red"), true);
        // A locked pick is kept in memory but not restored.
        system.SelectSkin(*rig->Get<SkinsConfigsCollection>().FindSkin("boss"), true);
    }

    auto rig = Restart();

    auto& system = rig->Get<Quenby::SkinSystem::SkinSystem>();
    EXPECT_EQ(system.GetCurrent(SkinType::Building)->Id(), "fort");
    EXPECT_EQ(system.GetCurrent(SkinType::Color)->Id(), "red");
    // boss was picked last but is still locked, so the leader falls back to the default chief.
    EXPECT_EQ(system.GetCurrent(SkinType::Leader)->Id(), "chief");
    EXPECT_EQ(system.GetCurrent(SkinType::Fighter)->Id(), "scout");
}

TEST_F(SkinSystemTest, LockFlagsFollowTheRules) {
    auto rig = Restart();
    auto& lockState = rig->Get<SkinLockStateService>();
    auto& fragments = rig->Get<FragmentsController>();
    // Counts the events, to show that a level change which opens nothing stays silent.
    int changes = 0;
    lockState.LockedStateChanged.Subscribe([&](const BrevokSkin&, bool) { ++changes; });
    const BrevokSkin& knight = Find(*rig, "knight");
    const BrevokSkin& fort = Find(*rig, "fort");

    EXPECT_TRUE(lockState.IsSkinLocked(knight));
    // knight opens at level 10. Level 9 leaves it locked and raises no event, so after both
    // changes the count is 1.
    rig->level.Set(9);
    EXPECT_TRUE(lockState.IsSkinLocked(knight));
    rig->level.Set(10);
    EXPECT_FALSE(lockState.IsSkinLocked(knight));
    EXPECT_EQ(changes, 1);

    EXPECT_TRUE(lockState.IsSkinLocked(fort));
    // fort is opened by fragments that were ever earned, not by those in hand: after 3 earned and
    // 3 spent the balance is 0 and it stays open.
    ASSERT_TRUE(fragments.TryEarnFor(fort, 3, "test", 0, ""));
    ASSERT_TRUE(fragments.TrySpendFor(fort, 3, "upgrade", ""));
    EXPECT_FALSE(lockState.IsSkinLocked(fort));

    const BrevokSkin& boss = Find(*rig, "boss");
    EXPECT_TRUE(lockState.IsSkinLocked(boss));
    // Neither the level 10 reached above nor anything else so far has opened boss; the explicit
    // call does.
    lockState.SetLockedState(boss, false);
    EXPECT_FALSE(lockState.IsSkinLocked(boss));

    const BrevokSkin& red = Find(*rig, "red");
    const BrevokSkin& blue = Find(*rig, "blue");
    EXPECT_TRUE(lockState.IsSkinLocked(red));
    EXPECT_FALSE(lockState.IsSkinLocked(blue));
    // The flag can be set in both directions: a skin that is open from the start can be locked
    // too.
    lockState.SetLockedState(blue, true);
    EXPECT_TRUE(lockState.IsSkinLocked(blue));
}

TEST_F(SkinSystemTest, ALevelBelowUnlockIsBeatenByOneFragment) {
    // One below knight's unlock level of 10, and set before Restart() so that the rig starts with
    // it.
    _level = 9;
    auto rig = Restart();
    const BrevokSkin& knight = Find(*rig, "knight");
    ASSERT_TRUE(rig->Get<SkinLockStateService>().IsSkinLocked(knight));

    // A single fragment is enough to open the skin while the level still falls short.
    ASSERT_TRUE(rig->Get<FragmentsController>().TryEarnFor(knight, 1, "test", 0, ""));

    EXPECT_FALSE(rig->Get<SkinLockStateService>().IsSkinLocked(knight));
}

TEST_F(SkinSystemTest, FragmentsAreEarnedAndSpentWithTheirTotals) {
    auto rig = Restart();
    auto& fragments = rig->Get<FragmentsController>();
    const BrevokSkin& knight = Find(*rig, "knight");

    EXPECT_TRUE(fragments.TryEarnFor(knight, 5, "test", 0, ""));
    EXPECT_TRUE(fragments.TryEarnFor(knight, 5, "test", 0, ""));
    // 5 + 5 - 8 leaves 2, so the next attempt to spend 3 is refused and must leave the balance as
    // it is.
    EXPECT_TRUE(fragments.TrySpendFor(knight, 8, "upgrade", ""));
    EXPECT_FALSE(fragments.TrySpendFor(knight, 3, "upgrade", ""));
    // Zero is refused like a negative amount; earning has to add at least one fragment.
    EXPECT_FALSE(fragments.TryEarnFor(knight, 0, "test", 0, ""));
    EXPECT_FALSE(fragments.TryEarnFor(knight, -1, "test", 0, ""));

    // Two separate numbers are stored: the balance, 10 - 8 = 2, and the total ever earned, which
    // spending does not lower and which stays at 10.
    EXPECT_EQ(_store.GetInt("skin_fragments_knight"), 2);
    EXPECT_EQ(_store.GetInt("skin_savings_fragments_knight"), 10);
    EXPECT_TRUE(_log.AnyWarningContains("FragmentsController->Set: Trying to set incorrect amount"));
    EXPECT_TRUE(_log.AnyWarningContains("Fragments log warning: Trying to earn negative amount"));
}

TEST_F(SkinSystemTest, LevelsPricesAndTheOnceOnlyCompensation) {
    // Written before the rig exists, so the game starts with chief already above the level of the
    // lift.
    _store.SetInt("skin_upgrade_level_chief", 7);
    {
        auto rig = std::make_unique<skins_testing::GameEconomyRig>(_store);
        // The lift goes to floor(0.75 * 4) = 3. scout rises to it, chief keeps its 7, and knight
        // is locked and stays at 1.
        rig->bots.level = 4;
        rig->bots.modifier = 0.75f;
        rig->Start();
        auto& upgrades = rig->Get<PlayerSkinsUpgradesController>();
        EXPECT_EQ(upgrades.GetLevel(Find(*rig, "scout")), 3);
        EXPECT_EQ(upgrades.GetLevel(Find(*rig, "chief")), 7);
        EXPECT_EQ(upgrades.GetLevel(Find(*rig, "knight")), 1);
        // The price is looked up by the current level, 3 after the lift: 20 fragments and 300
        // Soft.
        const SkinUpgradePriceData price = upgrades.GetUpgradePriceData(Find(*rig, "scout"));
        EXPECT_EQ(price.CurrencyId, "Soft");
        EXPECT_EQ(price.Fragments, 20);
        EXPECT_EQ(price.CurrencyPrice, 300);
        const BrevokSkin& hut = Find(*rig, "hut");
        // hut was lifted to 3 as well, so three calls bring it to 0 and the fourth must not take
        // it below.
        upgrades.Downgrade(hut);
        upgrades.Downgrade(hut);
        upgrades.Downgrade(hut);
        upgrades.Downgrade(hut);
        EXPECT_EQ(upgrades.GetLevel(hut), 0);
    }
    auto rig = std::make_unique<skins_testing::GameEconomyRig>(_store);
    // A much higher bots' level on the second start. scout staying at 3 shows that the
    // compensation did not run again.
    rig->bots.level = 40;
    rig->Start();
    EXPECT_EQ(rig->Get<PlayerSkinsUpgradesController>().GetLevel(Find(*rig, "scout")), 3);
}

TEST_F(SkinSystemTest, TheUpgradeCheckerWantsTheFragmentsAndTheCurrencyOfTheNextLevel) {
    // Stored before Restart() so that scout starts at level 3, whose price the steps below are
    // measured against.
    _store.SetInt("skin_upgrade_level_scout", 3);
    auto rig = Restart();
    const BrevokSkin& scout = Find(*rig, "scout");
    auto& checker = rig->Get<SkinsUpgradesChecker>();
    auto& fragments = rig->Get<FragmentsController>();
    Quenby::Currencies::Currency& soft = *rig->Get<Quenby::Currencies::CurrencyManager>().GetCurrency("Soft");
    // Level 3 costs 20 fragments and 300 Soft; the rig starts with 100 Soft.
    std::vector<bool> seen;

    // Enough fragments but 100 of 300 Soft gives false. Earning 200 makes exactly 300, and the
    // exact price is enough, so true. Spending one fragment leaves 19 of 20, so false again,
    // although the currency is still there.
    fragments.TryEarnFor(scout, 20, "test", 0, "test");
    seen.push_back(checker.IsUpgradeAvailable(scout));
    soft.Earn(200.0, true);
    seen.push_back(checker.IsUpgradeAvailable(scout));
    fragments.TrySpendFor(scout, 1, "test", "test");
    seen.push_back(checker.IsUpgradeAvailable(scout));

    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
}

TEST(SkinsConfigsCollectionTest, StylesKeepTheirLookAndCardsTheirSeenRule) {
    testing_support::LogCapture log;
    const auto collection = SkinsConfigsCollection::Load(nlohmann::ordered_json::parse(R"({
      "skin_by_default": ["plain"],
      "skins": [
        {"id": "plain", "type": "Style"},
        {"id": "night", "type": "Style", "name": "Night", "background_color": "#10203080"},
        {"id": "odd", "type": "Style", "background_color": "blue"},
        {"id": "scout", "type": "Fighter", "ignore_default_selected_seen_state": true}
      ]})"),
                                                         "test");
    // Gives null both for a missing id and for a skin that is not a style, hence the check for
    // null before the first use.
    auto style = [&](const char* id) { return dynamic_cast<const StyleSkin*>(collection.FindSkin(id)); };

    ASSERT_NE(style("plain"), nullptr);
    // A style without a name takes the name of its type.
    EXPECT_EQ(style("plain")->Name(), "Style");
    EXPECT_EQ(style("plain")->BackgroundColor(), platform::Colors::White);
    EXPECT_EQ(style("night")->Name(), "Night");
    // Eight hex digits are read as red, green, blue and alpha, in that order.
    EXPECT_EQ(style("night")->BackgroundColor(), (platform::Color{0x10, 0x20, 0x30, 0x80}));
    // A colour that cannot be read does not stop the load: the skin stays, turns white as if none
    // were given, and a warning names it.
    EXPECT_EQ(style("odd")->BackgroundColor(), platform::Colors::White);
    EXPECT_TRUE(log.AnyWarningContains("background_color 'blue' of skin odd"));
    EXPECT_TRUE(
        dynamic_cast<const BrevokSkin*>(collection.FindSkin("scout"))->IgnoreDefaultSelectedSeenState());
    // The flag is false unless the skin's entry sets it.
    EXPECT_FALSE(style("plain")->IgnoreDefaultSelectedSeenState());
}

TEST(SkinUpgradePricesTest, LookUpByLevel) {
    // Each row is a level, its fragments and its Soft price. The row used is the last one at or
    // below the level asked: 2 reads row 1, 4 reads row 3 and 9 reads row 5. Level 0 is below them
    // all and takes the first.
    SkinUpgradePricesData prices{{{1, 10, 100}, {3, 20, 300}, {5, 40, 900}}};
    const std::pair<int, int> expected[] = {{0, 10}, {1, 10}, {2, 10}, {3, 20}, {4, 20}, {5, 40}, {9, 40}};
    for (const auto& [level, fragments] : expected) {
        EXPECT_EQ(prices.GetFragmentsPrice(level), fragments) << level;
    }
    // Without rows there is nothing to fall back to, and the price is 0 instead of an error.
    EXPECT_EQ(SkinUpgradePricesData{}.GetSoftPrice(3), 0);
}

TEST_F(SkinSystemTest, FiltersQueryTheCollection) {
    auto rig = Restart();
    auto& filters = rig->Get<SkinsFilterService>();
    std::vector<const BrevokSkin*> result;
    // Captures result by reference, so each call lists what the latest query left in it.
    auto ids = [&] {
        std::vector<std::string> out;
        for (const BrevokSkin* skin : result) {
            out.push_back(skin->Id());
        }
        return out;
    };

    // An empty filter lets every skin through, and the return value is the number found.
    EXPECT_EQ(filters.GetFilteredSkins(result, {}, true), 9);
    Filter lockedLeaders;
    lockedLeaders.SkinTypes = {SkinType::Leader};
    // Leaves chief out, the other leader, which is unlocked.
    lockedLeaders.Unlocking = EUnlocking::Locked;
    filters.GetFilteredSkins(result, lockedLeaders, true);
    EXPECT_EQ(ids(), (std::vector<std::string>{"boss"}));
    Filter groups;
    groups.Groups = {"armored"};
    filters.GetFilteredSkins(result, groups, true);
    EXPECT_EQ(ids(), (std::vector<std::string>{"knight"}));
    // knight is now in both an included and an excluded group, and the exclusion wins.
    groups.ExcludeGroups = {"armored"};
    EXPECT_EQ(filters.GetFilteredSkins(result, groups, true), 0);
    Filter drop;
    // Drops the four skins that give no fragments: knight, blue, red and classic.
    drop.CanDropFragments = ECanDropFragments::CanDrop;
    filters.GetFilteredSkins(result, drop, true);
    EXPECT_EQ(ids(), (std::vector<std::string>{"scout", "hut", "fort", "chief", "boss"}));
    Filter unlocked;
    unlocked.Unlocking = EUnlocking::Unlocked;
    // boss is put into the list beforehand and is locked, so its absence afterwards shows that an
    // old entry does not survive the query. At level 1 knight, fort, red and boss are locked,
    // which leaves 5 of the 9.
    result = {&Find(*rig, "boss")};
    filters.GetFilteredSkins(result, unlocked, false);
    EXPECT_EQ(ids(), (std::vector<std::string>{"scout", "hut", "blue", "classic", "chief"}));
}

TEST(SkinTest, PrettyAndEventIds) {
    // The type is part of both ids: after the id and as written in IdPretty, before it and in
    // lower case in EventId. A change to either form changes every id built from it.
    ColorSkin red("red", {}, {}, {}, {}, "", false);
    FighterSkin knight("knight", {}, {}, {}, {true}, "");
    EXPECT_EQ(red.IdPretty(), "red_Color");
    EXPECT_EQ(red.EventId(), "color/red");
    EXPECT_EQ(knight.IdPretty(), "knight_Fighter");
    EXPECT_EQ(knight.EventId(), "fighter/knight");
    EXPECT_EQ(RarityTypeExtensions::GetLocalizedString(ERarityType::EPIC), "inventory/card_rarity/EPIC");
}

}  // namespace
}  // namespace brevok::Skins
