// The badges of one placement over the rig's fighters (the scout, and the knight of the group
// "armored"): which of "new" and "upgrade" shows for the seen flags, the operator, the scout's
// fragments, level and Soft, the ad path and the excluded group; and that the events it listens to
// re-evaluate it at once.
#include "skins/inventory/ui/InventoryNotifierUpdater.h"

#include <gtest/gtest.h>

#include <string>

#include "InventoryViewsFixture.h"
#include "skins/inventory/InventoryBoosterEvents.h"
#include "skins/inventory/InventoryConfig.h"
#include "skins/inventory/InventorySeenStateController.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"

namespace brevok::Inventory {
namespace {

// Turns a Placement and a Game into a seeded rig and a badge built from inline JSON, then reads
// the badge's child objects back as one word. The first test seeds everything before the badge
// exists and checks what it shows after one frame. The second keeps one badge alive and changes
// the services under it, so it passes only if their events reach the updater. The defaults
// describe a quiet game, everything seen and no fragments, so a case names just what departs from
// it.
struct Placement {
    // Some cases fill these fields by position, so reordering them would change what {true, 1,
    // true, false} means.
    bool useSkinFilter = true;
    // Written to the badge's "operator" field; it joins the skin filter and the tab filter, 0 as
    // OR and 1 as AND.
    int op = 0;
    bool useTabFilter = false;
    bool useUpgradeNotifier = true;
    // An empty string excludes nothing, which lets the knight count.
    const char* excludeGroup = "armored";
};

// Cases name these fields with designated initialisers, which C++ accepts only in declaration
// order, so moving a field can stop the table from compiling.
struct Game {
    bool scoutSeen = true;
    bool knightSeen = true;
    bool tabSeen = true;
    int scoutFragments = 0;
    int knightFragments = 0;
    double soft = 100;
    int scoutUpgrades = 0;
    bool adsMode = false;  // ALWAYS when set, else NEVER
    bool notifierOnAds = false;
};

class InventoryNotifierUpdaterTest : public inventory_views_tests::InventoryViewsFixture {
protected:
    void Start(const Placement& placement, const Game& game) {
        // Fragments and upgrades are only ever added below, so each case relies on starting from a
        // new state here.
        Fresh();
        _rig->Start();
        _rig->Get<InventoryConfig>().SetConfigBalance(
            game.notifierOnAds, game.adsMode ? EInventoryAdsMode::ALWAYS : EInventoryAdsMode::NEVER, false,
            false);
        auto& seen = _rig->Get<InventorySeenStateController>();
        seen.SetSkinSeen(_rig->Skin("scout"), game.scoutSeen);
        seen.SetSkinSeen(_rig->Skin("knight"), game.knightSeen);
        seen.SetTabSeen("tab_fighters", game.tabSeen);
        auto& fragments = _rig->Get<Skins::FragmentsController>();
        if (game.scoutFragments > 0) {
            ASSERT_TRUE(fragments.TryEarnFor(_rig->Skin("scout"), game.scoutFragments, "test", 0, ""));
        }
        if (game.knightFragments > 0) {
            ASSERT_TRUE(fragments.TryEarnFor(_rig->Skin("knight"), game.knightFragments, "test", 0, ""));
        }
        for (int i = 0; i < game.scoutUpgrades; ++i) {
            _rig->Get<Skins::PlayerSkinsUpgradesController>().Upgrade(_rig->Skin("scout"));
        }
        // Set after the upgrades, so the badge sees exactly this amount whatever happened before.
        _rig->SetAmount("Soft", game.soft);
        // JSON needs the words true and false; std::to_string on a bool would give 1 or 0.
        auto flag = [](bool value) { return value ? "true" : "false"; };
        // The two "new" objects are declared with different starting states, so they agree only if
        // the updater sets both of them.
        _badge =
            &Make(std::string(R"({"name": "badge", "components": [{"type": "RectTransform"},
            {"type": "InventoryNotifierUpdater", "fields": {"useSkinFilter": )") +
                  flag(placement.useSkinFilter) + R"(, "operator": )" + std::to_string(placement.op) +
                  R"(, "useTabFilter": )" + flag(placement.useTabFilter) + R"(, "useUpgradeNotifier": )" +
                  flag(placement.useUpgradeNotifier) + R"(, "excludeGroup": ")" + placement.excludeGroup +
                  R"(", "filterSkinTypes": ["Fighter"], "tabIds": ["tab_fighters"],
              "newNotifiers": ["new", "new_glow"], "upgradeNotifiers": ["upgrade"]}}],
            "children": [{"name": "new", "active": false}, {"name": "new_glow"}, {"name": "upgrade"}]})");
        Frame();
    }
    // "new", "upgrade", "none", or what else the objects show.
    std::string Shown() const {
        const bool isNew = _badge->Find("new")->ActiveSelf();
        const bool glow = _badge->Find("new_glow")->ActiveSelf();
        const bool upgrade = _badge->Find("upgrade")->ActiveSelf();
        // Both objects belong to one badge, so a mismatch gets its own text and fails with a
        // readable message.
        if (isNew != glow) {
            return "the new badge's objects disagree";
        }
        // No case expects "both", so showing the two badges together fails as well.
        return isNew && upgrade ? "both" : isNew ? "new" : upgrade ? "upgrade" : "none";
    }

    platform::GameObject* _badge = nullptr;
};

TEST_F(InventoryNotifierUpdaterTest, TheBadgeShownForEachPlacementAndGame) {
    struct Case {
        const char* what;
        Placement placement;
        Game game;
        const char* shown;
    };
    // Ten fragments and the default 100 Soft are enough for the scout's first upgrade; nine
    // fragments are not, even with 100000 Soft. With no Soft the ad path can stand in, but only if
    // the notifier is also allowed on ads. The last-level case has plenty of fragments and Soft,
    // so the level alone must hide the badge. Excluding "armored" silences the knight's "new" and
    // "upgrade" alike.
    const Case cases[] = {
        {"AND: an unseen skin and no unseen tab", {true, 1, true, false}, {.scoutSeen = false}, "none"},
        {"OR: the same", {true, 0, true, false}, {.scoutSeen = false}, "new"},
        {"AND: an unseen skin and an unseen tab",
         {true, 1, true, false},
         {.scoutSeen = false, .tabSeen = false},
         "new"},
        {"both filters off", {false, 0, false, false}, {.scoutSeen = false, .tabSeen = false}, "none"},
        {"new wins over upgrade", {}, {.scoutSeen = false, .scoutFragments = 10}, "new"},
        {"upgradable and all seen", {}, {.scoutFragments = 10}, "upgrade"},
        {"upgrade badge off", {.useUpgradeNotifier = false}, {.scoutFragments = 10}, "none"},
        {"only an ad pays, notifier on ads",
         {},
         {.scoutFragments = 10, .soft = 0, .adsMode = true, .notifierOnAds = true},
         "upgrade"},
        {"only an ad pays, notifier not on ads",
         {},
         {.scoutFragments = 10, .soft = 0, .adsMode = true},
         "none"},
        {"last level", {}, {.scoutFragments = 50, .soft = 100000, .scoutUpgrades = 3}, "none"},
        {"one fragment short", {}, {.scoutFragments = 9, .soft = 100000}, "none"},
        {"the excluded group's unseen, upgradable knight",
         {},
         {.knightSeen = false, .knightFragments = 10},
         "none"},
        {"the same knight, nothing excluded",
         {.excludeGroup = ""},
         {.knightSeen = false, .knightFragments = 10},
         "new"},
        {"the knight seen, nothing excluded", {.excludeGroup = ""}, {.knightFragments = 10}, "upgrade"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);

        Start(c.placement, c.game);

        EXPECT_EQ(Shown(), c.shown);
    }
}

TEST_F(InventoryNotifierUpdaterTest, EveryWatchedChangeReEvaluatesAtOnce) {
    // Nine fragments are one short of an upgrade, so once the scout is seen nothing is left to
    // show until the tenth arrives.
    Start({}, {.scoutSeen = false, .scoutFragments = 9});
    ASSERT_EQ(Shown(), "new");
    struct Step {
        const char* what;
        std::function<void()> change;
        const char* shown;
    };
    // The steps build on each other and must stay in this order: new, then none at 9 fragments,
    // upgrade at 10, none again when the Soft is gone.
    const Step steps[] = {
        {"marking the skin seen",
         [&] { _rig->Get<InventorySeenStateController>().SetSkinSeen(_rig->Skin("scout"), true); }, "none"},
        {"its last fragment",
         [&] {
             (void)_rig->Get<Skins::FragmentsController>().TryEarnFor(_rig->Skin("scout"), 1, "test", 0, "");
         },
         "upgrade"},
        {"spending the Soft", [&] { _rig->SetAmount("Soft", 0); }, "none"},
        // Nothing announces the config; an opened booster makes the badge look again.
        {"a booster after the ad path opened",
         [&] {
             // The scout still has 10 fragments but no Soft, so only the ad path opened here can
             // bring the upgrade badge back.
             _rig->Get<InventoryConfig>().SetConfigBalance(true, EInventoryAdsMode::ALWAYS, false, false);
             _rig->Get<InventoryBoosterEvents>().BoosterOpened.Invoke();
         },
         "upgrade"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);

        step.change();

        // No Frame call comes between the change and this check, so the badge has to be updated
        // within the event itself, not on the next frame.
        EXPECT_EQ(Shown(), step.shown);
    }
}

}  // namespace
}  // namespace brevok::Inventory
