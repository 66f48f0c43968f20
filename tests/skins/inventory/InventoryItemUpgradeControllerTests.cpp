// One upgrade from a snapshot: what is tested and spent on each payment path, the single commit
// of spends and level before anything is shown, the order of its effects, and the reward path's
// failed fragment spend (a "Skipit" given back).
#include "skins/inventory/InventoryItemUpgradeController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/currencies/CurrencySavesStorage.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"
#include "skins/support/CommitTrackingStore.h"
#include "skins/support/InventoryRig.h"
#include "support/LogCapture.h"

namespace brevok::Inventory {
namespace {

using app::ECostType;
using Quenby::Currencies::CurrencySavesStorage;

// Runs upgrades of the scout on a whole rig and turns what they cause into one ordered list of
// strings. Fresh builds the game and hooks the callbacks; each callback goes through Mark, which
// first drains the analytics events sent since the last note, so events and callbacks stand in the
// order they happened. Effects drains the rest and returns the list, which the tests compare as a
// whole. Committed reads the store's committed copy, not the live values.
class InventoryItemUpgradeControllerTest : public ::testing::Test {
protected:
    void SetUp() override { Fresh(); }

    // A new game whose scout holds exactly its next price (10 fragments, 100 Soft), committed, with
    // every effect of an upgrade noted from here on.
    void Fresh() {
        // The rig was built on the store, so it has to go first; the next line destroys the old
        // store.
        _rig.reset();
        _store = std::make_unique<skins_testing::CommitTrackingStore>();
        _rig = std::make_unique<skins_testing::InventoryRig>(*_store);
        _rig->Start();
        _upgrades = &_rig->Get<InventoryItemUpgradeController>();
        ASSERT_TRUE(Fragments().TryEarnFor(Scout(), 10, "test", 0, ""));
        // Makes the 10 earned fragments part of the committed state. The commit hook is not yet
        // set on this new store, so this save leaves no note.
        _store->Save();
        _effects.clear();
        // Starts the drain past the events the setup has sent, so Mark reports only what the test
        // itself causes.
        _seen = _rig->economy.analytics.wrapper.sent.size();
        _rig->Get<Skins::PlayerSkinsUpgradesController>().Upgraded.Subscribe(
            [this](const Skins::BrevokSkin&, int level) { Mark("level " + std::to_string(level)); });
        _rig->haptics.onHaptic = [this](Dravik::Vibrations::EVibrationId id) {
            Mark("vibrate " + std::to_string(static_cast<int>(id)));
        };
        _upgrades->UpgradeStarted.Subscribe([this](const Skins::BrevokSkin&, ECostType type) {
            Mark("started " + app::CostTypeExtensions::MemberName(type));
        });
        _upgrades->UpgradeCompleted.Subscribe([this](const Skins::BrevokSkin&, bool upgraded) {
            Mark(upgraded ? "completed" : "not completed");
        });
        // Set last, after the setup's own save. The note carries the committed values read at that
        // moment, so a commit holding the new level but not yet the spends would show in the text.
        _store->onSave = [this] { Mark("commit " + Committed()); };
    }

    Skins::BrevokSkin& Scout() { return _rig->Skin("scout"); }
    Skins::FragmentsController& Fragments() { return _rig->Get<Skins::FragmentsController>(); }
    int Level() { return _rig->Get<Skins::PlayerSkinsUpgradesController>().GetLevel(Scout()); }
    SkinData Snapshot() { return _rig->Get<SkinDataProvider>().CreateDataFor(Scout()); }
    // The scout's level, fragments and Soft, and the Skipits, as a kill would leave them.
    std::string Committed() const {
        // The fallbacks are what an unwritten key counts as: level 1, no fragments, 100 Soft and
        // no Skipit. A game that has not touched its Soft therefore still reads as 100.
        const platform::ISettingsStore& saved = _store->committed;
        return "level " + std::to_string(saved.GetInt("skin_upgrade_level_scout", 1)) + ", " +
               std::to_string(saved.GetInt("skin_fragments_scout", 0)) + " fragments, " +
               std::to_string(
                   static_cast<int>(CurrencySavesStorage::ReadSaved(saved, "Currency_Soft", 100))) +
               " Soft, " +
               std::to_string(
                   static_cast<int>(CurrencySavesStorage::ReadSaved(saved, "Currency_Skipit", 0))) +
               " Skipit";
    }
    // Notes an effect, after the upgrade and armory events sent since the last note.
    void Mark(const std::string& effect) {
        const auto& sent = _rig->economy.analytics.wrapper.sent;
        // The index only moves forward, so an event is looked at once. Events of other names are
        // stepped over without a note.
        for (; _seen < sent.size(); ++_seen) {
            const auto& event = sent[_seen];
            if (event.name == "item_progression") {
                // For the upgrade button this gives "item_progression soft 100 level 2".
                _effects.push_back("item_progression " + event.parameters.at("cost_type") + " " +
                                   event.parameters.at("cost") + " level " + event.parameters.at("level"));
            } else if (event.name == "armory_action") {
                _effects.push_back("armory_action " + event.parameters.at("action") + " cards " +
                                   event.parameters.at("cards_used"));
            }
        }
        // An empty effect means drain only; Effects uses it to pick up events sent after the last
        // callback.
        if (!effect.empty()) {
            _effects.push_back(effect);
        }
    }
    std::vector<std::string> Effects() {
        Mark("");
        return _effects;
    }

    testing_support::LogCapture _log;
    // Declared before the rig so that it is destroyed after it, since members go in reverse order.
    std::unique_ptr<skins_testing::CommitTrackingStore> _store;
    std::unique_ptr<skins_testing::InventoryRig> _rig;
    // Points into the rig, so it holds only until the next Fresh, which sets it again.
    InventoryItemUpgradeController* _upgrades = nullptr;
    std::vector<std::string> _effects;
    std::size_t _seen = 0;
};

TEST_F(InventoryItemUpgradeControllerTest, EveryPaymentPathCommitsTheWholeUpgradeOnceBeforeItsEffects) {
    struct Case {
        ECostType costType;  // NONE: the upgrade button, fragments and Soft
        // Used only on the reward path; the button's method takes no price argument, hence the 0
        // for NONE.
        int price;
        const char* committed;
        const char* progression;
        const char* started;
    };
    // Only the button pays both parts, taking 10 fragments and 100 Soft down to 0 and 0. In the
    // other cases the currency part is paid by other means, so the 100 Soft stays and just the
    // fragments go.
    const Case cases[] = {
        {ECostType::NONE, 0, "level 2, 0 fragments, 0 Soft, 0 Skipit", "soft 100", "SOFT"},
        {ECostType::ADS, 1, "level 2, 0 fragments, 100 Soft, 0 Skipit", "ads 1", "ADS"},
        {ECostType::SKIPIT, 1, "level 2, 0 fragments, 100 Soft, 0 Skipit", "skipit 1", "SKIPIT"},
        {ECostType::FREE, 0, "level 2, 0 fragments, 100 Soft, 0 Skipit", "free 0", "FREE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(app::CostTypeExtensions::MemberName(c.costType));
        // Each case needs a game of its own, because the upgrade before it spent the fragments and
        // raised the level.
        Fresh();
        const SkinData data = Snapshot();

        if (c.costType == ECostType::NONE) {
            EXPECT_TRUE(_upgrades->TryUpgradeItemWithSpend(data));
        } else {
            _upgrades->UpgradeItemWithSpendFragments(data, c.costType, c.price);
        }

        // Comparing the whole list makes a second commit, a missing event or a changed order fail.
        // "level 2" comes before the commit because the level change is announced as it is made;
        // the analytics, the haptic and the controller's own events must all follow the commit.
        EXPECT_EQ(Effects(),
                  (std::vector<std::string>{"level 2", std::string("commit ") + c.committed,
                                            std::string("item_progression ") + c.progression + " level 2",
                                            "armory_action upgrade cards 10", "vibrate 10",
                                            std::string("started ") + c.started, "completed"}));
    }
}

TEST_F(InventoryItemUpgradeControllerTest, ShortOrFallenBalancesSpendNothingAndRaiseNothing) {
    // Taken while the Soft is still 100. The next line lowers it to 99, so this snapshot goes on
    // calling the upgrade affordable when it no longer is.
    const SkinData affordable = Snapshot();
    _rig->SetAmount("Soft", 99);
    const SkinData shortOfSoft = Snapshot();
    // From here a save leaves no note; the empty list below speaks of level changes, analytics,
    // haptics and the controller's events.
    _store->onSave = nullptr;

    // The snapshot says the Soft is short: the button's path refuses.
    EXPECT_FALSE(_upgrades->TryUpgradeItemWithSpend(shortOfSoft));
    // The snapshot said it was enough, but the Soft fell since.
    _upgrades->UpgradeByCurrency(affordable);

    EXPECT_TRUE(Effects().empty());
    // All 10 fragments are still there after both calls: a missing currency part must not cost the
    // fragment part.
    EXPECT_EQ(Fragments().GetFragmentsAmountFor("scout"), 10);
    EXPECT_EQ(Level(), 1);
}

TEST_F(InventoryItemUpgradeControllerTest, AFreeFragmentPartIsNeitherTestedNorSpent) {
    // With no fragments left, a spend of the usual 10 would have to fail, so a successful upgrade
    // shows that none was tried.
    ASSERT_TRUE(Fragments().TrySpendFor(Scout(), 10, "test", ""));
    SkinData data = Snapshot();
    data.UpgradePriceData.Fragments = 0;
    // The snapshot was made with nothing held against a price of 10, so the flag is set by hand to
    // agree with the price of 0.
    data.IsUpgradeByFragmentsAvailable = true;

    EXPECT_TRUE(_upgrades->TryUpgradeItemWithSpend(data));

    EXPECT_EQ(Level(), 2);
    // The currency part is still paid in full, 100 Soft down to 0.
    EXPECT_EQ(Committed(), "level 2, 0 fragments, 0 Soft, 0 Skipit");
}

// The snapshot is taken with 10 fragments held, then 5 are spent elsewhere, so a price of 10 meets
// a balance of 5. The failure has to come from the spend itself, because the snapshot still says
// there is enough.
TEST_F(InventoryItemUpgradeControllerTest,
       AFailedFragmentSpendOnTheRewardPathUpgradesNothingAndGivesASkipitBack) {
    struct Case {
        ECostType costType;
        // With a Skipit the failure causes one commit, in which the count is back at 1, and only
        // then the report that the upgrade did not complete. With an ad there is nothing to return
        // and so no commit. Neither list holds a "started" note.
        std::vector<std::string> effects;
    };
    // The reward button already took the payment (the one Skipit held, or an ad) before the
    // fragments fell short.
    const Case cases[] = {
        {ECostType::SKIPIT, {"commit level 1, 5 fragments, 100 Soft, 1 Skipit", "not completed"}},
        {ECostType::ADS, {"not completed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(app::CostTypeExtensions::MemberName(c.costType));
        Fresh();
        const SkinData data = Snapshot();
        ASSERT_TRUE(Fragments().TrySpendFor(Scout(), 5, "elsewhere", ""));
        // Commits the 5 fragments that remain; the line after it then drops the notes this setup
        // made, that commit among them.
        _store->Save();
        _effects.clear();

        _upgrades->UpgradeItemWithSpendFragments(data, c.costType, 1);

        EXPECT_EQ(Effects(), c.effects);
        EXPECT_EQ(Fragments().GetFragmentsAmountFor("scout"), 5);
        EXPECT_EQ(Level(), 1);
    }
}

}  // namespace
}  // namespace brevok::Inventory
