// The shipped skin card over the inventory rig's skins: which parts each state shows, the badge,
// what the reward buttons tell the ad placement, the taps relayed, the picture by skin kind, and
// the card named after its skin.
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "skins/inventory/previews/SkinPreviewWidgets.h"
#include "skins/inventory/ui/InventoryUiFixture.h"
#include "skins/inventory/ui/UIInventoryItem.h"
#include "skins/inventory/ui/UISkinVisualInventoryItemWidget.h"
#include "skins/inventory/ui/UIUpgradePriceWidget.h"
#include "skins/skin_system/BrevokSkin.h"

namespace brevok::Inventory {
namespace {

using inventory_ui_testing::RecordingRewardButton;

class UIInventoryItemTest : public inventory_ui_testing::InventoryUiFixture {
protected:
    void SetUp() override {
        // Uses the shipped template rather than one written for the test, so the paths below must
        // match the names of its children.
        _root = &Make("ui/inventory/item_card");
        _card = _root->GetComponent<UIInventoryItem>();
        ASSERT_NE(_card, nullptr);
    }
    platform::GameObject& Part(const char* path) {
        platform::GameObject* part = _root->Find(path);
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }
    // Reads the group's own alpha and takes no account of its parents, so a part can count as
    // shown while an ancestor is hidden or inactive.
    float Alpha(const char* path) { return Part(path).GetComponent<platform::CanvasGroup>()->Alpha(); }
    bool Shown(const char* path) { return Alpha(path) > 0.5f; }
    std::string TextOf(const char* path) {
        return Part(path).GetComponent<platform::Text>()->DisplayedText();
    }
    bool TextEnabled(const char* path) { return Part(path).GetComponent<platform::Text>()->IsEnabled(); }
    // Finds the recording double because the fixture registers it under the type name the template
    // uses for its reward buttons.
    RecordingRewardButton& Button(const char* path) {
        return *Part(path).GetComponent<RecordingRewardButton>();
    }

    platform::GameObject* _root = nullptr;
    UIInventoryItem* _card = nullptr;
};

// Data filled in by hand, so each test can set flags that the rig's real state might not combine.
// It points at the skin without owning it. The numbers differ from one another (level 2, 3 of 5
// fragments, price 50), so a text that shows the wrong one is noticed. IsSeen is true to keep the
// badge out of the way.
SkinData Snapshot(const Skins::BrevokSkin& skin, bool unlocked) {
    SkinData data;
    data.Skin = &skin;
    data.IsUnlocked = unlocked;
    data.IsSeen = true;
    data.LevelNumber = 2;
    data.PlayerLevelUnlock = skin.PlayerLevelUnlock();
    data.CurrentFragments = 3;
    data.UpgradePriceData = {"Soft", 50, 5};
    return data;
}

TEST_F(UIInventoryItemTest, EachStateShowsItsParts) {
    // Each row gives the five input flags first, then the twelve expected results in the order
    // declared here. A new field must go into every row at the same place, since the values are
    // matched by position and a shifted bool would still compile.
    struct Case {
        const char* name;
        const char* skin;
        bool unlocked;
        bool fragments;
        bool soft;
        bool ads;
        bool maxLevel;
        // What shows.
        bool lockIcon, getByAd, reachLevel, notFoundYet, level, maxLevelPanel, progress, upgrade, price,
            adsButton, enough, progressUpgradePanel;
    };
    const Case cases[] = {
        {"locked by level", "knight", false, false, false, false, false, true, true, true, false, false,
         false, false, false, true, false, false, false},
        {"locked until found", "fort", false, false, false, false, false, true, true, false, true, false,
         false, false, false, true, false, false, false},
        {"short of fragments", "scout", true, false, false, false, false, false, false, false, false, true,
         false, true, false, true, false, false, true},
        {"fragments and soft", "scout", true, true, true, true, false, false, false, false, false, true,
         false, false, true, true, false, true, true},
        {"fragments, no soft, an ad", "scout", true, true, false, true, false, false, false, false, false,
         true, false, false, true, false, true, false, true},
        {"fragments, no soft, no ad", "scout", true, true, false, false, false, false, false, false, false,
         true, false, false, true, true, false, false, true},
        {"last level", "scout", true, false, false, false, true, false, false, false, false, true, true,
         false, false, true, false, false, false},
    };
    // One card goes through all the rows, so each Setup must also undo what the previous state
    // showed. A part that is switched on but not off again fails in a later row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SkinData data = Snapshot(_rig.Skin(c.skin), c.unlocked);
        data.IsUpgradeByFragmentsAvailable = c.fragments;
        data.IsUpgradeBySoftAvailable = c.soft;
        data.IsUpgradeByAdsAvailable = c.ads;
        data.IsMaxLevelReached = c.maxLevel;

        _card->Setup(data, {});

        EXPECT_EQ(Shown("status/lockedIcon"), c.lockIcon);
        // The object's activity and the state told to the button are checked separately, since one
        // could change without the other.
        EXPECT_EQ(Part("getByAds/button").ActiveSelf(), c.getByAd);
        EXPECT_EQ(Button("getByAds/button").isActive, c.getByAd);
        // The flags are the same in both locked rows; the skin makes the difference. The knight
        // has a level to reach, while the fort has to be found.
        EXPECT_EQ(Shown("reachLevel"), c.reachLevel);
        EXPECT_EQ(Shown("notFoundYet"), c.notFoundYet);
        // At the last level this group and the maxLevel one both read as shown, although their
        // parent panel is inactive and the player sees neither.
        EXPECT_EQ(Shown("status/progressUpgrade/level"), c.level);
        EXPECT_EQ(Shown("status/progressUpgrade/maxLevel"), c.maxLevelPanel);
        EXPECT_EQ(Shown("status/progressUpgrade/progress"), c.progress);
        // For an unlocked skin below the last level, the upgrade part and the progress bar take
        // turns: progress until the fragments suffice, the upgrade afterwards.
        EXPECT_EQ(Shown("upgrade"), c.upgrade);
        EXPECT_EQ(Shown("upgrade/button/price"), c.price);
        // Soft currency comes before the ad: with both available the price is shown and this
        // button stays off. It comes on when the fragments suffice, the soft currency doesn't and
        // an ad is available.
        EXPECT_EQ(Part("upgrade/adsButton").ActiveSelf(), c.adsButton);
        EXPECT_EQ(Part("status/progressUpgrade").ActiveSelf(), c.progressUpgradePanel);
        // The price group keeps its own alpha when the upgrade around it is hidden, as in the
        // locked rows, so its texts are compared just where both are shown.
        if (c.price && c.upgrade) {
            EXPECT_EQ(TextEnabled("upgrade/button/price/soft/price"), c.enough);
            EXPECT_EQ(TextEnabled("upgrade/button/price/soft/notEnough"), !c.enough);
            EXPECT_EQ(TextOf("upgrade/button/price/soft/price"), "50");
        }
    }
}

TEST_F(UIInventoryItemTest, TextsShowTheLevelTheProgressAndTheUnlockLevel) {
    _card->Setup(Snapshot(_rig.Skin("scout"), true), {});
    EXPECT_EQ(TextOf("status/progressUpgrade/level/text"), "2");
    // The 3 is CurrentFragments and the 5 is the last value of the snapshot's price data.
    EXPECT_EQ(TextOf("status/progressUpgrade/progress/text"), "3/5");

    _card->Setup(Snapshot(_rig.Skin("knight"), false), {});
    // This is the knight's own unlock level, which Snapshot copies from the skin, and not the
    // snapshot's level 2.
    EXPECT_EQ(TextOf("reachLevel/value"), "10");
}

TEST_F(UIInventoryItemTest, ASkinWithNoNextPriceReadsAsAFullBarNotADivisionByZero) {
    SkinData data = Snapshot(_rig.Skin("scout"), true);
    data.IsMaxLevelReached = true;
    // Clears the price Snapshot filled in, and with it the 5 fragments the progress would be
    // divided by.
    data.UpgradePriceData = {};

    _card->Setup(data, {});

    // Exactly full: the snapshot's 3 of 5 fragments would have given 0.6.
    EXPECT_EQ(Part("status/progressUpgrade/progress/fill").GetComponent<platform::Image>()->FillAmount(),
              1.0f);
}

TEST_F(UIInventoryItemTest, TheBadgeShowsOnlyOnAnUnseenUnlockedSkin) {
    struct Case {
        bool unlocked;
        bool seen;
        bool badge;
    };
    // The locked case is also unseen, so it is the lock that must keep the badge away there. The
    // first two cases differ just in whether the skin was seen.
    for (const Case c : {Case{true, false, true}, Case{true, true, false}, Case{false, false, false}}) {
        SCOPED_TRACE(std::to_string(c.unlocked) + " seen " + std::to_string(c.seen));
        SkinData data = Snapshot(_rig.Skin(c.unlocked ? "scout" : "knight"), c.unlocked);
        data.IsSeen = c.seen;

        _card->Setup(data, {});

        EXPECT_EQ(Shown("badge"), c.badge);
    }
}

TEST_F(UIInventoryItemTest, RewardButtonsNameTheSkinTypeAndIdToTheAdPlacement) {
    struct Case {
        const char* skin;
        const char* type;
    };
    // One skin of each type, since the type is a word the placement receives next to the id: the
    // fort is sent as "building" and "fort".
    for (const Case c : {Case{"scout", "fighter"}, Case{"fort", "building"}, Case{"chief", "leader"},
                         Case{"blue", "color"}, Case{"classic", "style"}}) {
        SCOPED_TRACE(c.skin);
        _card->Setup(Snapshot(_rig.Skin(c.skin), true), {});

        // Both buttons must be given the skin, even though an unlocked card keeps getByAds
        // switched off.
        for (const char* button : {"upgrade/adsButton", "getByAds/button"}) {
            EXPECT_EQ(Button(button).itemType, c.type);
            EXPECT_EQ(Button(button).itemId, c.skin);
        }
    }
}

TEST_F(UIInventoryItemTest, TapsAndPaidRewardsComeOutAsCardEvents) {
    std::vector<std::string> events;
    _card->Clicked.Subscribe([&](brevok::Inventory::BaseUIInventoryItem&) { events.push_back("clicked"); });
    _card->UpgradeClicked.Subscribe([&](brevok::Inventory::BaseUIInventoryItem&) { events.push_back("upgrade"); });
    _card->RewardRequested.Subscribe([&](brevok::Inventory::BaseUIInventoryItem&, app::ECostType type, int cost) {
        events.push_back("reward " + std::to_string(static_cast<int>(type)) + " " + std::to_string(cost));
    });
    _card->UnlockRequested.Subscribe([&](brevok::Inventory::BaseUIInventoryItem&, app::ECostType type, int cost) {
        events.push_back("unlock " + std::to_string(static_cast<int>(type)) + " " + std::to_string(cost));
    });

    // The events are raised at their sources without any Setup before them, so the card must have
    // wired its relays when it was instantiated.
    _root->GetComponent<platform::Button>()->Clicked.Invoke();
    Part("upgrade/button").GetComponent<platform::Button>()->Clicked.Invoke();
    // The two reward buttons lead to different card events: this one to RewardRequested, the
    // getByAds one to UnlockRequested. Each gets its own cost type, so crossed wires would show in
    // the result.
    Button("upgrade/adsButton").RewardRequested.Invoke(app::ECostType::ADS, 1);
    Button("getByAds/button").RewardRequested.Invoke(app::ECostType::SKIPIT, 1);

    // The expected numbers are taken from the enum, so reordering its values doesn't break the
    // test.
    const std::string ads = std::to_string(static_cast<int>(app::ECostType::ADS));
    const std::string skipit = std::to_string(static_cast<int>(app::ECostType::SKIPIT));
    EXPECT_EQ(events, (std::vector<std::string>{"clicked", "upgrade", "reward " + ads + " 1",
                                                "unlock " + skipit + " 1"}));
}

TEST_F(UIInventoryItemTest, ThePictureFollowsTheSkinKindAndAStyleShowsNoneAndANameWithoutIcon) {
    struct Case {
        const char* skin;
        const char* shownPreview;
        bool nameIcon;
    };
    // All four previews are checked for every skin, so one left on from the previous case is
    // caught. The style expects none of them.
    const char* previews[] = {"visual/fighters", "visual/building", "visual/color", "visual/leader"};
    for (const Case c : {Case{"scout", "visual/fighters", true}, Case{"hut", "visual/building", true},
                         Case{"blue", "visual/color", false}, Case{"chief", "visual/leader", false},
                         Case{"classic", nullptr, false}}) {
        SCOPED_TRACE(c.skin);
        _card->Setup(Snapshot(_rig.Skin(c.skin), true), {});

        for (const char* preview : previews) {
            // The null check must come first: comparing a std::string with a null pointer is
            // undefined, and the style's case has no preview path.
            const bool expected = c.shownPreview != nullptr && std::string(preview) == c.shownPreview;
            EXPECT_EQ(Part(preview).GetComponent<UIBaseSkinPreviewWidget>()->IsShowing(), expected)
                << preview;
            // The widget's own flag and the group's alpha must agree, or a preview could claim to
            // show while being transparent.
            EXPECT_EQ(Shown(preview), expected) << preview;
        }
        // The two name layouts exclude each other: fighters and buildings take the one with an
        // icon, the other kinds the plain one.
        EXPECT_EQ(Shown("name/withIcon"), c.nameIcon);
        EXPECT_EQ(Shown("name/withoutIcon"), !c.nameIcon);
    }
}

TEST_F(UIInventoryItemTest, TheCardTakesItsSkinsIdAsItsName) {
    _card->Setup(Snapshot(_rig.Skin("knight"), false), {});
    // Naming is a step apart from Setup and comes after it, because the id is read from the skin
    // the card was given.
    _card->NameAfterSkin();
    EXPECT_EQ(_root->Name(), "knight");
}

TEST_F(UIInventoryItemTest, TheMainTabsCardOpensItsInfoPopupOnATap) {
    // Asked of a freshly made card with no Setup, so the answer comes from the card and its
    // template and not from a skin.
    EXPECT_FALSE(_card->SilentSelect());
}

}  // namespace
}  // namespace brevok::Inventory
