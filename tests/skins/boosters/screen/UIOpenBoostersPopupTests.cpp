// The opening screen from its shipped template on a manual clock: one opening from the package to
// the close, what a close grants at each moment, a reveal cut short, the package counter, the waits
// while hurried, and a grant that is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/pool/ObjectPool.h"
#include "platform/ui/Popup.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "skins/boosters/screen/BoosterCardFactory.h"
#include "skins/boosters/screen/UIBoosterCard.h"
#include "skins/boosters/screen/UIBoosterPackage.h"
#include "skins/boosters/screen/UINewBadgeIcon.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/boosters/screen/UIExtraBooster.h"
#include "skins/boosters/store/UIBoosterSlotActionButton.h"
#include "economy/store/ExtraItemsService.h"
#include "skins/boosters/screen/UICurrencyBoosterCard.h"
#include "skins/boosters/screen/UISkinBoosterCard.h"
#include "skins/boosters/screen/BoosterScreenFixture.h"
#include "support/LogCapture.h"

namespace brevok::Boosters {
namespace {

using booster_screen_testing::BoosterScreenFixture;

// Plays whole openings on the popup: a test puts boosters in the inventory, opens the popup, steps
// the clock to a state, taps or closes, and compares the inventory, the currency, the fragments
// and the cards. The grant falls between the tap and the reveal of the cards, so a close before
// the package opens keeps the booster, while a later one only cuts the show short. Waits are
// counted in frames of 1/60 s. Tests that open several boosters in a loop share the fixture's
// records and inventory between passes, so they reset or restore what they compare.
class UIOpenBoostersPopupTest : public BoosterScreenFixture {};

TEST_F(UIOpenBoostersPopupTest, AnOpeningGrantsAtTheOpenedPackageRevealsSkinCardsFirstAndClosesOnce) {
    Inventory().Add("booster_1", 1);
    // Kept from before the opening, so the check below measures the 50 that was added and not the
    // total.
    const double soft = Soft();
    Open("booster_1", 1);

    ASSERT_TRUE(StepUntil(EBoosterState::IDLE));
    EXPECT_EQ(Inventory().GetAmount("booster_1"), 1) << "nothing is taken before the package opens";
    Tap();
    ASSERT_TRUE(StepUntil(EBoosterState::SHOWING_CARDS));

    // One entry with the value 1: a single opening that opened one booster.
    EXPECT_EQ(openedCounts, std::vector<int>{1});
    EXPECT_EQ(Inventory().GetAmount("booster_1"), 0);
    EXPECT_DOUBLE_EQ(Soft(), soft + 50.0);
    EXPECT_EQ(ScoutFragments(), 3);
    // Both cards are indexed below, so a wrong count has to end the test here.
    ASSERT_EQ(Cards().Cards().size(), 2u);
    EXPECT_NE(dynamic_cast<UISkinBoosterCard*>(Cards().Cards()[0]), nullptr) << "the skin card comes first";
    auto* currency = dynamic_cast<UICurrencyBoosterCard*>(Cards().Cards()[1]);
    ASSERT_NE(currency, nullptr);
    EXPECT_EQ(currency->IncomeAmountText()->DisplayedText(), "50");
    // Scrolling by hand stays off during the reveal and is given back by FINISHED, as the check
    // further down shows.
    EXPECT_FALSE(Cards().IsManualScrollEnabled());

    ASSERT_TRUE(StepUntil(EBoosterState::FINISHED));
    // Only the currency card sends a flight; the skin card adds none to the list.
    EXPECT_EQ(_fx.flights, std::vector<std::string>{"Soft 50"});
    EXPECT_TRUE(Cards().IsManualScrollEnabled());
    EXPECT_EQ(states, (std::vector<EBoosterState>{EBoosterState::SHOWING, EBoosterState::IDLE,
                                                  EBoosterState::START_OPENING, EBoosterState::OPENED,
                                                  EBoosterState::SHOWING_CARDS, EBoosterState::CARDS_SHOWN,
                                                  EBoosterState::FINISHED}));

    // The popup is destroyed after the close, so a plain pointer would dangle. The Ref reads as
    // null once its object is gone, which the last check relies on.
    platform::Ref<UIOpenBoostersPopup> popup(_popup);
    Close();
    Close();

    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(Cards().Cards().empty());
    // Hiding takes some frames; 30 of them give it half a second.
    Frame(30);
    EXPECT_EQ(popup.Get(), nullptr) << "the popup is gone once it has hidden";
}

TEST_F(UIOpenBoostersPopupTest, ACloseBeforeThePackageOpensGrantsNothingAndKeepsTheBooster) {
    for (EBoosterState at : {EBoosterState::SHOWING, EBoosterState::IDLE, EBoosterState::START_OPENING}) {
        SCOPED_TRACE(std::string(ToString(at)));
        Inventory().Add("booster_1", 1);
        const double soft = Soft();
        const int fragments = ScoutFragments();
        // These records live in the fixture and outlast a pass of the loop, so they are emptied
        // before each opening.
        openedCounts.clear();
        completed = 0;
        Open("booster_1", 1);
        // A new opening starts in SHOWING, so that case closes at once. The other two step to IDLE
        // first, and START_OPENING needs a tap on top.
        if (at != EBoosterState::SHOWING) {
            ASSERT_TRUE(StepUntil(EBoosterState::IDLE));
        }
        if (at == EBoosterState::START_OPENING) {
            Tap();
        }
        ASSERT_EQ(State(), at);

        Close();
        // Three seconds in which an opening step left running would move the state past CLOSE and
        // fail the check on the last state.
        Frame(180);

        EXPECT_EQ(completed, 1);
        EXPECT_TRUE(openedCounts.empty());
        EXPECT_EQ(Inventory().GetAmount("booster_1"), 1);
        EXPECT_DOUBLE_EQ(Soft(), soft);
        EXPECT_EQ(ScoutFragments(), fragments);
        EXPECT_EQ(states.back(), EBoosterState::CLOSE) << "the cut-short opening never opens";
        // The booster survived the close, so it is taken out again; otherwise the next pass would
        // count 2 instead of 1.
        Inventory().Take("booster_1", 1);
    }
}

TEST_F(UIOpenBoostersPopupTest, ARevealCancelledByCloseStopsReleasesTheCardsAndKeepsScrollingOff) {
    Inventory().Add("booster_1", 1);
    Open("booster_1", 1);
    ASSERT_TRUE(StepUntil(EBoosterState::IDLE));
    Tap();
    ASSERT_TRUE(StepUntil(EBoosterState::SHOWING_CARDS));
    ASSERT_TRUE(Cards().IsRevealing());
    // The pool is read directly because the collection is empty after a close and cannot tell
    // whether its cards were returned.
    platform::ObjectPool& pool = *_screen->Resolve<BoosterCardFactory>().Pool();
    testing_support::LogCapture log;

    Close();
    // These checks run before another frame, so the close itself has to stop the reveal and
    // release the cards. The reference is not used after the frames below, during which the popup
    // goes away.
    UIBoosterCardCollectionView& cards = Cards();
    EXPECT_FALSE(cards.IsRevealing());
    EXPECT_TRUE(cards.Cards().empty());
    EXPECT_FALSE(cards.IsManualScrollEnabled());
    EXPECT_FALSE(cards.ScrollRect()->IsDragEnabled());
    // Two seconds, in which a reveal still running would spawn cards or send coins.
    Frame(120);

    EXPECT_EQ(pool.SpawnedCount("ui/boosters/skin_card") + pool.SpawnedCount("ui/boosters/currency_card"), 0);
    // The booster gave one skin card and one currency card, so each kind has exactly one card back
    // in the pool.
    EXPECT_EQ(pool.FreeCount("ui/boosters/skin_card"), 1);
    EXPECT_EQ(pool.FreeCount("ui/boosters/currency_card"), 1);
    EXPECT_TRUE(_fx.flights.empty()) << "no card of the cut reveal flies its coins";
    EXPECT_EQ(completed, 1);
    for (const auto& line : log.Lines()) {
        // The comparison relies on log levels being ordered by severity, so warnings and anything
        // worse fail.
        EXPECT_LT(line.level, platform::LogLevel::Warning) << line.text;
    }
}

TEST_F(UIOpenBoostersPopupTest, ThePackageCounterShowsOnlyForMoreThanOneBooster) {
    struct Case {
        int count;
        bool shown;
        const char* text;
    };
    // The text is written even when the counter is hidden: one booster gives "x1" on an inactive
    // object. The inventory needs no boosters, since the package is never opened.
    for (const Case& test : {Case{1, false, "x1"}, Case{3, true, "x3"}}) {
        SCOPED_TRACE(test.count);
        Open("booster_2", test.count);

        const platform::Text* counter = _popup->Controller()->Package()->BoostersCounter();
        EXPECT_EQ(counter->GetGameObject().ActiveSelf(), test.shown);
        EXPECT_EQ(counter->DisplayedText(), test.text);
    }
}

TEST_F(UIOpenBoostersPopupTest, WaitsRunTimeBoostTimesFasterWhileHurried) {
    for (const bool hurried : {false, true}) {
        SCOPED_TRACE(hurried ? "hurried" : "normal");
        Inventory().Add("booster_2", 1);
        Open("booster_2", 1);
        ASSERT_TRUE(StepUntil(EBoosterState::IDLE));
        Tap();
        // The first tap opens the package from IDLE; this second one arrives in START_OPENING and
        // raises the speed.
        if (hurried) {
            Tap();
        }
        ASSERT_TRUE(StepUntil(EBoosterState::SHOWING_CARDS));
        // Close sends the cards back to the pool, so both references are used only before it.
        const UIBoosterCard& first = *Cards().Cards().at(0);
        const UIBoosterCard& second = *Cards().Cards().at(1);

        // 0.3 s before the first card, 0.2 s before the next: a fifth of that while hurried.
        Frame(6);
        // Hurried, the first wait is 0.3 / 5 = 0.06 s and is over by now; at normal speed 0.2 s of
        // it remain.
        EXPECT_EQ(first.IsShowStarted(), hurried) << "after 0.1 s";
        EXPECT_EQ(second.IsShowStarted(), false);
        Frame(3);
        // Hurried, the second card is due after 0.06 + 0.04 = 0.1 s. Checking at nine frames
        // leaves room for waits that end on whole frames.
        EXPECT_EQ(second.IsShowStarted(), hurried) << "after 0.15 s";
        Frame(12);
        EXPECT_TRUE(first.IsShowStarted()) << "after 0.35 s";
        // At normal speed the second card is due only at 0.3 + 0.2 = 0.5 s, so it has not started
        // at 0.35 s.
        EXPECT_EQ(second.IsShowStarted(), hurried);

        Close();
        Frame(30);
    }
}

TEST_F(UIOpenBoostersPopupTest, ARefusedGrantTakesNothingCountsNoBoosterAndRevealsNoCard) {
    Inventory().Add("booster_2", 1);
    const double soft = Soft();
    testing_support::LogCapture log;
    // Two boosters are asked for while one is held, which is what makes the grant fail.
    Open("booster_2", 2);
    ASSERT_TRUE(StepUntil(EBoosterState::IDLE));
    Tap();

    // The screen still runs on to FINISHED without a single card, so a refused grant does not
    // leave it stuck.
    ASSERT_TRUE(StepUntil(EBoosterState::FINISHED));

    EXPECT_TRUE(openedCounts.empty());
    EXPECT_TRUE(Cards().Cards().empty());
    EXPECT_EQ(Inventory().GetAmount("booster_2"), 1);
    EXPECT_DOUBLE_EQ(Soft(), soft);
}

TEST_F(UIOpenBoostersPopupTest, ASpecialSkinCardWaitsLongerAndPlaysItsParticlesAfterItsDelay) {
    // Set before the popup opens, so that the skin of booster_2 counts as special when its card is
    // built.
    _rig.Get<BoosterSettings>()._specialCardRarity = {Skins::ERarityType::COMMON};
    Inventory().Add("booster_2", 1);
    Open("booster_2", 1);
    ASSERT_TRUE(StepUntil(EBoosterState::IDLE));
    Tap();
    ASSERT_TRUE(StepUntil(EBoosterState::SHOWING_CARDS));
    // A cast to a reference throws on the wrong card type, so the test fails here and needs no
    // null check.
    auto& skin = dynamic_cast<UISkinBoosterCard&>(*Cards().Cards().at(0));
    const UIBoosterCard& currency = *Cards().Cards().at(1);
    ASSERT_TRUE(skin.IsSpecial());
    EXPECT_EQ(skin.GetCardAnimationType(), UIBoosterCard::SPECIAL_CARD_ANIMATION_TYPE);

    // The skin card shows after 0.3 s; its particles 0.25 s later; the next card 0.4 s after it.
    Frame(19);
    ASSERT_TRUE(skin.IsShowStarted());
    EXPECT_FALSE(skin.AreFxPlaying());
    Frame(16);
    // 35 frames are 0.583 s, past the particles' 0.3 + 0.25 = 0.55 s but short of the next card's
    // 0.3 + 0.4 = 0.7 s.
    EXPECT_TRUE(skin.AreFxPlaying());
    EXPECT_FALSE(currency.IsShowStarted()) << "0.35 s after the special card";
    Frame(8);
    // 43 frames are 0.717 s, just past the 0.7 s at which the next card is due.
    EXPECT_TRUE(currency.IsShowStarted());
}

TEST_F(UIOpenBoostersPopupTest, TheNewBadgeShowsOnlyForASkinWithoutFragmentsBeforeTheCard) {
    for (const int before : {0, 2}) {
        SCOPED_TRACE(before);
        // Both values are set again in each pass, because the opening in the first pass changes
        // the fragments of this skin.
        _rig.Get<Skins::FragmentsStorage>().SetFragmentsFor("fort", before);
        _rig.Get<Skins::FragmentsStorage>().SetFragmentsSavingsFor("fort", before);
        Inventory().Add("booster_3", 1);
        Open("booster_3", 1);
        ASSERT_TRUE(StepUntil(EBoosterState::IDLE));
        Tap();
        ASSERT_TRUE(StepUntil(EBoosterState::SHOWING_CARDS));
        auto& skin = dynamic_cast<UISkinBoosterCard&>(*Cards().Cards().at(0));
        ASSERT_EQ(skin.CardInfo()->SkinId, "fort");

        EXPECT_EQ(skin.CardInfo()->IncomeFragmentsAmount, 3);
        // By this state the grant has been made, yet the card must still report the count from
        // before it; with the 3 new fragments included, the badge could not tell a first drop from
        // a later one.
        EXPECT_EQ(skin.CardInfo()->CurrentFragmentsAmount(), before);
        EXPECT_EQ(skin.GetSkinData().CurrentFragments, before);
        EXPECT_EQ(skin.NewBadge()->IsVisible(), before == 0);
        Close();
        Frame(30);
    }
}

TEST_F(UIOpenBoostersPopupTest, TheViewScrollsOnlyContentTallerThanItAndWaitsBeforeItsFirstScroll) {
    struct Case {
        const char* booster;
        std::size_t cards;
        bool scrolls;
    };
    // Two cards fit the view, while nine need more height than it has.
    for (const Case& test : {Case{"booster_2", 2, false}, Case{"booster_9", 9, true}}) {
        SCOPED_TRACE(test.booster);
        Inventory().Add(test.booster, 1);
        Open(test.booster, 1);
        ASSERT_TRUE(StepUntil(EBoosterState::IDLE));
        Tap();
        ASSERT_TRUE(StepUntil(EBoosterState::SHOWING_CARDS));
        ASSERT_EQ(Cards().Cards().size(), test.cards);
        platform::ScrollView& scroll = *Cards().ScrollRect();
        const UIBoosterCard& last = *Cards().Cards().back();
        // When the scroll first moves, and when the card shown last before it started.
        float firstMove = -1.0f;
        float lastCardStart = 0.0f;
        std::size_t started = 0;
        // The limit of 600 frames, ten seconds, ends the loop even if the reveal never finishes.
        for (int frame = 1; frame <= 600 && State() == EBoosterState::SHOWING_CARDS; ++frame) {
            Frame();
            const float now = static_cast<float>(frame) / 60.0f;
            const auto count = static_cast<std::size_t>(
                std::count_if(Cards().Cards().begin(), Cards().Cards().end(),
                              [](const UIBoosterCard* card) { return card->IsShowStarted(); }));
            // The time stops being updated once the scroll has moved, so it stays at the start of
            // the last card before the first scroll.
            if (firstMove < 0.0f && count > started) {
                lastCardStart = now;
            }
            started = count;
            // The position is 1 at the top and falls as the view scrolls down; the small margin
            // keeps rounding from counting as a move.
            if (firstMove < 0.0f && scroll.NormalizedPosition().y < 0.999f) {
                firstMove = now;
            }
        }

        // firstMove keeps its -1 when the view never scrolls, so its sign answers the question.
        EXPECT_EQ(firstMove >= 0.0f, test.scrolls);
        if (test.scrolls) {
            // The first scroll waits 0.2 s, then moves a little each frame.
            EXPECT_GE(firstMove - lastCardStart, 0.2f);
            // Four frames of slack, up to about 0.267 s, cover waits that end on whole frames and
            // the small size of the first step.
            EXPECT_LE(firstMove - lastCardStart, 0.2f + 4.0f / 60.0f);
            EXPECT_TRUE(last.IsShowCompleted());
            EXPECT_LT(scroll.NormalizedPosition().y, 0.5f) << "the last row is brought into view";
        }
        Close();
        Frame(30);
    }
}

TEST_F(UIOpenBoostersPopupTest, TheExtraBoosterComesWithTheClaimAndAsksForTheNextOpeningAsItCloses) {
    auto& extraItems = _rig.Get<brevok::Store::ExtraItemsService>();
    // Uses up every claim of the extra item, so that the offer falls back to the boosters in the
    // inventory, as the INVENTORY check below confirms.
    while (extraItems.IsAvailable("skins_booster")) {
        extraItems.Claim("skins_booster", app::ECostType::FREE, 0, "test");
    }
    // One booster is opened here and the other is left for the offer to ask for.
    Inventory().Add("booster_1", 2);
    Open("booster_1", 1);
    UIExtraBooster& extra = *_popup->Controller()->ExtraBooster();
    ASSERT_TRUE(extra.GetGameObject().ActiveSelf());
    ASSERT_TRUE(StepUntil(EBoosterState::IDLE));
    Tap();
    ASSERT_TRUE(StepUntil(EBoosterState::SHOWING_CARDS));
    // The offer's object is active from the start, but a click during the reveal must neither
    // store a request nor close the screen.
    extra.Button()->Clicked.Invoke();
    EXPECT_TRUE(storedRequests.empty()) << "the offer acts only once it is shown";
    EXPECT_FALSE(extra.ActionButton()->IsVisible());

    ASSERT_TRUE(StepUntil(EBoosterState::CARDS_SHOWN));
    EXPECT_TRUE(extra.ActionButton()->IsVisible());
    EXPECT_EQ(extra.ActionButton()->CurrentState().Type, BoosterStoreSlotStateService::EState::INVENTORY);
    // The same click now counts: it stores the request and completes the showing, without taking
    // the booster it asks for.
    extra.Button()->Clicked.Invoke();

    EXPECT_EQ(storedRequests, std::vector<std::string>{"booster_1"});
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Inventory().GetAmount("booster_1"), 1) << "the next booster is still held";
}

TEST_F(UIOpenBoostersPopupTest, ABoosterWithoutTheOfferShowsNone) {
    Open("booster_2", 1);

    // The object exists for this booster too and is only switched off, so the check reads its
    // active flag and not a null pointer.
    EXPECT_FALSE(_popup->Controller()->ExtraBooster()->GetGameObject().ActiveSelf());
}

TEST_F(UIOpenBoostersPopupTest, TheShippedTemplatesBuildWithoutAWarning) {
    // Started before the templates are built, so that warnings from building them are caught too.
    testing_support::LogCapture log;

    for (const char* key : {"ui/boosters/open_boosters_popup", "ui/boosters/skin_card", "ui/boosters/currency_card"}) {
        EXPECT_NE(_ui.Instantiate(key, _canvas.GetGameObject(), _screen.get()), nullptr) << key;
    }
    // Two frames let the new objects run their first updates, whose warnings count as well.
    Frame(2);

    EXPECT_TRUE(log.Warnings().empty()) << testing::PrintToString(log.Warnings());
}

}  // namespace
}  // namespace brevok::Boosters
