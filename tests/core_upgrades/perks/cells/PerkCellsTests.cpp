// What a perk cell shows: the number texts, which status widget a perk's state shows and what its
// button does, the tutorial parameter, the blocker's fill, the background's row and the tooltip
// term while perks are not to be shown.
#include <gtest/gtest.h>

#include "../PerksScreenRig.h"
#include "core_upgrades/perks/cells/PerkNumberText.h"
#include "core_upgrades/perks/cells/PerkStatusWidgets.h"
#include "core_upgrades/perks/cells/UIPerkTutorialButton.h"
#include "core_upgrades/perks/cells/UIPerksBackground.h"
#include "core_upgrades/perks/cells/UIPerksBlockerContent.h"
#include "core_upgrades/perks/cells/UIPerksLocalizedStringChanger.h"
#include "core_upgrades/perks/cells/UIPerksNotification.h"
#include "core_upgrades/perks/cells/UIPerksStaticTooltipNotifier.h"
#include "core_upgrades/perks/model/PerkActiveStateDetector.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace perks_tests {
namespace {

using Perks::EPerkStatusWidgetKind;

// The two halves part this rule from rounding up: 12.5 gives "12" and 13.5 gives "14", each the
// even neighbour, where rounding up would give 13 for the first. Without the integer flag three
// decimals are kept even when they are zeros, so the same 12.5 reads "12.500". Large integers get
// no separator, as 1200 shows.
TEST(PerkNumberTextTest, IntegersRoundHalvesToEvenAndOtherwiseThreeDecimals) {
    struct Case {
        float value;
        bool asInteger;
        const char* text;
    };
    const Case cases[] = {{12.5f, true, "12"},     {13.5f, true, "14"}, {12.5f, false, "12.500"},
                          {1.05f, false, "1.050"}, {0.4f, true, "0"},   {1200.0f, true, "1200"}};
    for (const Case& c : cases) {
        EXPECT_EQ(Perks::PerkNumberText::Format(c.value, c.asInteger), c.text) << c.value;
    }
}

// Each of the six states is asked of all five widget kinds, so a state that shows two widgets
// fails just as one that shows none.
TEST(PerkStatusWidgetsTest, ATargetPerkOffersSoftWhenItCanPayAndTheAdOnlyWhenItCannot) {
    struct Case {
        bool bought, target, soft, ads;
        EPerkStatusWidgetKind shown;
    };
    // The order of the rules can be read off the rows: bought comes first, then not being the
    // target, and only a target looks at what can pay. The last two rows keep both payment flags
    // set to prove that they change nothing there.
    const Case cases[] = {{false, true, true, true, EPerkStatusWidgetKind::BuyBySoft},
                          {false, true, true, false, EPerkStatusWidgetKind::BuyBySoft},
                          {false, true, false, true, EPerkStatusWidgetKind::BuyByAds},
                          {false, true, false, false, EPerkStatusWidgetKind::UnavailableByAds},
                          {false, false, true, true, EPerkStatusWidgetKind::Locked},
                          {true, false, true, true, EPerkStatusWidgetKind::Unlocked}};
    const EPerkStatusWidgetKind kinds[] = {EPerkStatusWidgetKind::BuyBySoft, EPerkStatusWidgetKind::BuyByAds,
                                           EPerkStatusWidgetKind::UnavailableByAds,
                                           EPerkStatusWidgetKind::Locked, EPerkStatusWidgetKind::Unlocked};
    for (const Case& c : cases) {
        Perks::PerkItemData data;
        data.IsBought = c.bought;
        data.IsTargetToUnlock = c.target;
        data.IsUpgradeBySoftAvailable = c.soft;
        data.IsUpgradeByAdsAvailable = c.ads;
        for (EPerkStatusWidgetKind kind : kinds) {
            // Comparing the two answers as bools checks the one widget that must show and the four
            // that must not in the same line.
            EXPECT_EQ(Perks::IsActiveFor(kind, data), kind == c.shown)
                << static_cast<int>(c.shown) << " vs " << static_cast<int>(kind);
        }
    }
}

// The amount is half the track for each type that has passed, and the origin is 0 whenever the
// left one has passed. So left alone fills half from origin 0, right alone half from origin 1, and
// both together fill the whole track from origin 0.
TEST(UIPerksBlockerContentTest, TheFillShowsWhichOfTheTwoTypesPassedTheBlocker) {
    struct Case {
        bool left, right;
        int origin;
        float amount;
    };
    const Case cases[] = {
        {true, false, 0, 0.5f}, {false, true, 1, 0.5f}, {true, true, 0, 1.0f}, {false, false, 1, 0.0f}};
    for (const Case& c : cases) {
        const Perks::PerksBlockerFill fill = Perks::UIPerksBlockerContent::FillFor(c.left, c.right);
        EXPECT_EQ(fill.origin, c.origin) << c.left << c.right;
        EXPECT_FLOAT_EQ(fill.amount, c.amount) << c.left << c.right;
    }
}

// A next step above the gate moves the background two rows down, not one, because the row directly
// under it is the blocker. With levels 6, 5, 5 Start's next step is row 6 and the gate is row 5,
// so the background stays at row 4.
TEST(UIPerksBackgroundTest, TheBackgroundFollowsTheHighestNextStepBelowTheGate) {
    struct Case {
        int start, spawn, limit;
        int gate, row;
    };
    // All at 11: gate 17, row 12; 16, 11, 11: row 18 lies above gate 17, so the row under it, 16.
    const Case cases[] = {{11, 11, 11, 17, 12}, {16, 11, 11, 17, 16}, {1, 1, 1, 5, 0}, {6, 5, 5, 5, 4}};
    for (const Case& c : cases) {
        // A fresh rig for each case keeps levels from one case out of the next.
        PerksRig rig;
        rig.SetLevels(c.start, c.spawn, c.limit);

        // The gate is checked on its own first, since the row below is worked out from it and a
        // wrong gate would otherwise look like a wrong row.
        EXPECT_EQ(rig.provider.GetNextBlockerIndex(), c.gate);
        EXPECT_EQ(Perks::UIPerksBackground::TargetRow(rig.provider.GetHighestUpgradeLevel(),
                                                      rig.provider.GetNextBlockerIndex()),
                  c.row)
            << c.start << " " << c.spawn << " " << c.limit;
    }
}

// The shipped cell template on the screen rig.
class PerkCellsTest : public ::testing::Test, public PerksScreenRig {
protected:
    // Rows count from the bottom here, row 0 being the step of level 1, and the row has to be on
    // screen, so Show comes first. The checks are EXPECT because the ASSERT macros of gtest can
    // only be used in functions that return void.
    [[nodiscard]] platform::GameObject& Part(int row, EUpgradeType type, const char* path) const {
        Perks::UIPerksItemContent* column = ColumnOf(row, type);
        EXPECT_NE(column, nullptr);
        platform::GameObject* part = column->GetGameObject().Find(path);
        EXPECT_NE(part, nullptr) << path;
        return *part;
    }
    // This asks about the whole chain of parents, so a nested path such as "ad_mark/dot" also
    // counts as hidden when only "ad_mark" is switched off.
    [[nodiscard]] bool Shown(int row, EUpgradeType type, const char* path) const {
        return Part(row, type, path).ActiveInHierarchy();
    }
    // The centre of the part's rectangle is handed to Tap as the point to press. The cast only
    // serves the lookup, and nothing on the object is changed.
    [[nodiscard]] glm::vec2 ScreenOf(const platform::GameObject& object) const {
        return platform::RectTransform::Of(const_cast<platform::GameObject&>(object)).WorldRect().Center();
    }
};

TEST_F(PerkCellsTest, TheTargetPerkShowsItsBuyButtonAndPriceAndTheOthersTheirMarks) {
    perks.SetLevels(2, 1, 1);
    // The balance is exactly the price of Spawn's step and is earned before Show, so the cells are
    // already filled with it when they first appear.
    perks.Soft().Earn(static_cast<double>(perks.upgrades.GetUpgradeCost(EUpgradeType::Spawn)));

    Show();

    // Spawn's step of row 0 is the target and Soft pays it; Start's is bought; Start's row 1 is its
    // target, but Soft is spent on nothing yet and does not cover it; row 2 is locked for all.
    EXPECT_TRUE(Shown(0, EUpgradeType::Spawn, "buy_soft"));
    // The ad button stays away because Soft can pay, whatever the ads offer.
    EXPECT_FALSE(Shown(0, EUpgradeType::Spawn, "buy_ads"));
    EXPECT_EQ(platform::FindPart<platform::Text>(Part(0, EUpgradeType::Spawn, "buy_soft"), "price")
                  ->DisplayedText(),
              std::to_string(perks.upgrades.GetUpgradeCost(EUpgradeType::Spawn)));
    EXPECT_TRUE(Shown(0, EUpgradeType::Start, "unlocked"));
    EXPECT_TRUE(Shown(2, EUpgradeType::Limit, "locked"));
    // A bought step keeps the number of its own level: Start is at 2, but row 0 is still the step
    // of level 1.
    EXPECT_EQ(
        platform::FindPart<platform::Text>(Part(0, EUpgradeType::Start, "level"), "value")->DisplayedText(),
        "1");
    // The parameter joins the type's name and the level of the step, not the row: row 0 is level 1
    // and gives "spawn_1", row 1 is level 2 and gives "start_2".
    EXPECT_EQ(ColumnOf(0, EUpgradeType::Spawn)
                  ->GetGameObject()
                  .GetComponent<Perks::UIPerkTutorialButton>()
                  ->Parameter(),
              "spawn_1");
    EXPECT_EQ(ColumnOf(1, EUpgradeType::Start)
                  ->GetGameObject()
                  .GetComponent<Perks::UIPerkTutorialButton>()
                  ->Parameter(),
              "start_2");
}

// No Soft is earned in this test, so the target perk can only choose between the two ad widgets.
TEST_F(PerkCellsTest, WithoutSoftTheAdButtonShowsWithItsMarkOrTheUnavailableOneOpensTheTooltip) {
    perks.SetLevels(1, 1, 1);
    perks.ads.interstitialAvailable = true;
    Show();
    // Both answers are stored now because the same cell is refreshed further down and would then
    // show the other state.
    const bool adShown = Shown(0, EUpgradeType::Start, "buy_ads");
    const bool markShown = Shown(0, EUpgradeType::Start, "ad_mark/dot");

    perks.ads.interstitialAvailable = false;
    // The flag on the fake ads is simply assigned, so the cells are told by hand to read it again
    // before the tap looks for the other button.
    updater.UpdateCellsData();
    Frame();
    Tap(ScreenOf(Part(0, EUpgradeType::Start, "ads_unavailable")));

    EXPECT_TRUE(adShown);
    EXPECT_TRUE(markShown);
    EXPECT_FALSE(Shown(0, EUpgradeType::Start, "buy_ads"));
    EXPECT_FALSE(Shown(0, EUpgradeType::Start, "ad_mark/dot"));
    EXPECT_TRUE(Shown(0, EUpgradeType::Start, "ads_unavailable"));
    // Exactly one means that the tap opened the tooltip once and that nothing before it did.
    EXPECT_EQ(tooltipView.shown, 1);
}

TEST_F(PerkCellsTest, TappingTheBuyButtonBuysTheStepAndRefreshesTheCellInPlace) {
    perks.SetLevels(1, 1, 1);
    // With exactly one price in the balance, the zero expected at the end shows that the full
    // price was taken, and taken once.
    perks.Soft().Earn(static_cast<double>(perks.upgrades.GetUpgradeCost(EUpgradeType::Start)));
    Show();
    // The card is remembered by reference so that its address can be compared after the purchase.
    // The same address means the cell was refilled and not spawned anew.
    platform::GameObject& card = ColumnOf(0, EUpgradeType::Start)->GetGameObject();

    Tap(ScreenOf(Part(0, EUpgradeType::Start, "buy_soft")));
    // The scale has to be read right after the tap, while the card is still enlarged. The 30
    // frames that follow give it time to return to 1.
    const glm::vec2 pressedScale = card.GetTransform().LocalScale();
    Frame(30);

    // The levels are listed in the order Start, Spawn, Limit, so only Start has moved.
    EXPECT_EQ(perks.Levels(), (std::vector<int>{2, 1, 1}));
    EXPECT_FLOAT_EQ(perks.Soft().Amount(), 0.0);
    EXPECT_GT(pressedScale.x, 1.0f);
    EXPECT_FLOAT_EQ(card.GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(&ColumnOf(0, EUpgradeType::Start)->GetGameObject(), &card);
    EXPECT_TRUE(Shown(0, EUpgradeType::Start, "unlocked"));
}

TEST_F(PerkCellsTest, TheBlockerRowHidesTheTypeColumnsAndShowsItsLockAndFill) {
    perks.SetLevels(6, 5, 5);
    Show();
    // Cells are looked up by their place in the list, which runs from the top, so blocker row 5 is
    // item 99994.
    Perks::UIPerksScrollRectCell* blockerCell = CellOf(Perks::PerkIndexCalculator::GetReversedIndex(5));
    ASSERT_NE(blockerCell, nullptr);
    platform::GameObject& row = blockerCell->GetGameObject();

    // The columns and the blocker are switched through the alpha of their groups, so that is what
    // is read here. The two lock pictures are switched by their active flag instead.
    EXPECT_FLOAT_EQ(row.Find("start")->GetComponent<platform::CanvasGroup>()->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(row.Find("blocker")->GetComponent<platform::CanvasGroup>()->Alpha(), 1.0f);
    EXPECT_TRUE(row.Find("blocker/locked")->ActiveSelf());
    EXPECT_FALSE(row.Find("blocker/unlocked")->ActiveSelf());
    // Start (left) passed it, Limit (right) did not.
    const platform::Image* fill = row.Find("blocker/track/fill")->GetComponent<platform::Image>();
    EXPECT_FLOAT_EQ(fill->FillAmount(), 0.5f);
    EXPECT_EQ(fill->FillOrigin(), 0);
}

TEST_F(PerkCellsTest, TheTooltipShowsTheOtherTermWhilePerksAreNotShown) {
    Perks::PerkActiveStateDetector detector{perks.store, perks.upgrades};
    // Initialize leaves perks hidden for all, which is the state the changer has to find when it
    // is constructed.
    detector.Initialize();
    platform::GameObject& button = _scene.CreateObject("perks_button", &_canvas.GetGameObject());
    auto& params = button.AddComponent<Dravik::Tooltips::UITooltipParams>();
    params.ChangeLocalizedString("Perks/Tooltip");
    auto& changer = button.AddComponent<Perks::UIPerksLocalizedStringChanger>();
    // The other term must be in place before Construct, because Construct already applies it while
    // perks are hidden.
    changer._localizedString = "Perks/TooltipLater";

    changer.Construct(detector);
    // The term is copied into a string, since the next line makes the parameters change back.
    const std::string hidden = params.TooltipLocalizedString();
    // Nothing is called on the changer after this, so the first term can only return through its
    // listening to the detector.
    detector.AlwaysShowPerks();

    EXPECT_EQ(hidden, "Perks/TooltipLater");
    EXPECT_EQ(params.TooltipLocalizedString(), "Perks/Tooltip");
    // The detector is a local of this test, so the button that listens to it is removed while the
    // detector still exists.
    platform::DestroyImmediate(button);
}

TEST_F(PerkCellsTest, TheTypeMarkNeedsTheStepBelowTheGateAndSoftOrALoadedAd) {
    platform::GameObject& host = _scene.CreateObject("start_mark", &_canvas.GetGameObject());
    platform::GameObject& mark = _scene.CreateObject("mark", &host);
    auto& notifier = host.AddComponent<Perks::UIPerksStaticTooltipNotifier>();
    // The mark and the type are set before Construct, which already decides whether the mark
    // shows.
    notifier._availableUpgradeNotifier = platform::Ref<platform::GameObject>(mark);
    notifier._upgradeType = EUpgradeType::Start;
    // Level 5 is row 4, the last step under blocker row 5. With all three types there, no one has
    // passed the blocker and the gate is row 5.
    perks.SetLevels(5, 5, 5);
    perks.Soft().Earn(static_cast<double>(perks.upgrades.GetUpgradeCost(EUpgradeType::Start)));

    // Row 4 lies below gate 5 and Soft pays the step.
    notifier.Construct(perks.currencies, rewarded, perks.upgrades, perks.provider, perks.service);
    const bool canPay = mark.ActiveSelf();
    // Start bought to 6: its next step lies above the gate while the others are at 5.
    perks.clicks.RaiseUpgradeButtonClickedEvent(EUpgradeType::Start, ECostType::SOFT);
    const bool aboveGate = mark.ActiveSelf();

    EXPECT_TRUE(canPay);
    EXPECT_FALSE(aboveGate);
    platform::DestroyImmediate(host);
}

TEST_F(PerkCellsTest, TheTreeMarkShowsWhenSoftPaysAStepOrARewardedAdIsLoaded) {
    platform::GameObject& host = _scene.CreateObject("perks_mark", &_canvas.GetGameObject());
    platform::GameObject& mark = _scene.CreateObject("mark", &host);
    auto& notification = host.AddComponent<Perks::UIPerksNotification>();
    // The component takes a list of marks; one is enough to read its answer.
    notification._upgradeNotifiers.emplace_back(mark);
    perks.SetLevels(1, 1, 1);

    notification.Construct(perks.upgrades, perks.currencies, rewarded);
    const bool withNothing = mark.ActiveSelf();
    // The flag is set before the event is raised, so that a handler which reads it finds the ad
    // available.
    rewarded.available = true;
    rewarded.loaded.Invoke();
    const bool withAnAd = mark.ActiveSelf();
    // The ad is withdrawn before Soft is earned, so an answer worked out after this has only Soft
    // to rest on.
    rewarded.available = false;
    perks.Soft().Earn(static_cast<double>(perks.upgrades.GetUpgradeCost(EUpgradeType::Spawn)));
    const bool withSoft = mark.ActiveSelf();

    EXPECT_FALSE(withNothing);
    EXPECT_TRUE(withAnAd);
    EXPECT_TRUE(withSoft);
    platform::DestroyImmediate(host);
}

}  // namespace
}  // namespace perks_tests
