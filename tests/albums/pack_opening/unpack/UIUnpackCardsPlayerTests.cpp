/*
 * Plays the pack opening stage on a simulated clock and checks the order, timing, final layout,
 * ending and heap use of the reveal. A test creates cards through the factory, starts a show, taps
 * the pack, then steps in fine frames while the fixture writes what it sees into a timeline. The
 * show runs as a task whose outcome lands in a shared record, so a test can tell a show that is
 * still waiting from one that finished or was cancelled. Taps must follow the stage's order: first
 * the pack, then the continue area once the last card has turned.
 */
#include "albums/pack_opening/unpack/UIUnpackCardsPlayer.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "albums/pack_opening/cards/UICardsFactory.h"
#include "albums/pack_opening/flow/UIOpenNextWidget.h"
#include "albums/pack_opening/support/PackOpeningRig.h"
#include "albums/pack_opening/unpack/UICardsFlyPlayer.h"
#include "albums/pack_opening/unpack/UIOpenStickerPackPlayer.h"
#include "menu/shell/BackButtonWrapper.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/RectTransform.h"
#include "support/AllocationCounter.h"

namespace pack_opening_testing {
namespace {

using Albums::EStickerRarity;
using PackOpening::CardList;
using PackOpening::UICardsFactory;
using PackOpening::UICardsFlyPlayer;
using PackOpening::UIOpenStickerPackPlayer;
using PackOpening::UIStickerPackOpenRewardData;
using PackOpening::UIStickerPackRewardCardItem;

// What the stage did frame by frame: the sounds with their times, the order in which the cards
// left the stack and turned over.
struct Timeline {
    // The time is the clock after the frame in which the sound was first noticed, so it can be up
    // to one fine frame late.
    std::vector<std::pair<std::string, double>> sounds;
    std::vector<int> dealt;
    std::vector<int> flipped;
    // Negative means it has not happened yet; PlayUntilContinue loops on that sign for
    // continueShown, so the start value must stay below zero.
    double cardsOut = -1.0;
    double continueShown = -1.0;

    [[nodiscard]] std::vector<double> TimesOf(std::string_view sound) const {
        std::vector<double> times;
        for (const auto& [name, time] : sounds) {
            if (name == sound) {
                times.push_back(time);
            }
        }
        return times;
    }
};

class UIUnpackCardsPlayerTest : public PackOpeningRig {
protected:
    // The subscription stamps the moment the pack releases its cards, and the timing tests measure
    // from there. It has to be in place before a test taps the pack.
    void SetUp() override {
        BuildWith(albums_ui_testing::MakeAlbum(4, 3), {}, {});
        factory = Node("presentation/cards_factory").GetComponent<UICardsFactory>();
        fly = Node("presentation/unpack").GetComponent<UICardsFlyPlayer>();
        pack = Node("presentation/unpack/view/pack_slot/pack").GetComponent<UIOpenStickerPackPlayer>();
        ASSERT_NE(factory, nullptr);
        widget->ShowVisualContainer();
        pack->IssueTriggered.Subscribe([this] { timeline.cardsOut = Now(); });
    }

    CardList Cards(const std::vector<UIStickerPackOpenRewardData>& records) {
        return factory->Create(records);
    }

    // The outcome is cleared before the new show starts, because Watch writes into the same record
    // and a late reset could wipe a result. The task is kept in the fixture so that it outlives
    // this call.
    void Show(const CardList& cards, platform::CancellationToken token = {}) {
        shown = {};
        show = Watch(unpack->Show("pack", cards, token), shown);
    }

    // Fine frames until the tap-to-continue area shows, noting the timeline.
    void PlayUntilContinue(const CardList& cards, double maxSeconds = 10.0) {
        // Dealt: moved within the pack (the pack's own animation moves them all in the world).
        std::vector<glm::vec2> spawned;
        for (UIStickerPackRewardCardItem* card : cards) {
            spawned.push_back(card->GetTransform().LocalPosition());
        }
        // Starts behind the sounds already played, so those of Show and of the tap do not enter
        // the timeline with a wrong time.
        std::size_t heard = sounds.played.size();
        const double t0 = Now();
        // The time limit turns a stuck reveal into failed expectations in the caller instead of an
        // endless loop.
        while (timeline.continueShown < 0.0 && Now() - t0 < maxSeconds) {
            StepFine(FineDt);
            for (; heard < sounds.played.size(); ++heard) {
                timeline.sounds.emplace_back(sounds.played[heard], Now());
            }
            for (std::size_t i = 0; i < cards.size(); ++i) {
                const int index = static_cast<int>(i);
                // An index is entered once, at its first change. Cards that change in the same
                // frame are entered in ascending order, so an expected 4, 3, 2, 1, 0 also proves
                // that they moved in separate frames.
                if (std::find(timeline.dealt.begin(), timeline.dealt.end(), index) == timeline.dealt.end() &&
                    cards[i]->GetTransform().LocalPosition() != spawned[i]) {
                    timeline.dealt.push_back(index);
                }
                if (std::find(timeline.flipped.begin(), timeline.flipped.end(), index) ==
                        timeline.flipped.end() &&
                    cards[i]->IsFrontSideShown()) {
                    timeline.flipped.push_back(index);
                }
            }
            if (IsShown(TapToContinue)) {
                timeline.continueShown = Now();
            }
        }
    }

    UICardsFactory* factory = nullptr;
    UICardsFlyPlayer* fly = nullptr;
    UIOpenStickerPackPlayer* pack = nullptr;
    Timeline timeline;
    FlowOutcome shown;
    platform::Task<void> show;
};

// The records are listed in creation order while the reveal runs from the back, so index 4 is the
// first to turn and index 0 the last. The mix covers the three flip lengths that the timing test
// expects.
std::vector<UIStickerPackOpenRewardData> FiveMixed() {
    // Flipped from the last: duplicate, new, rare, duplicate, new.
    return {Record(0, 0, EStickerRarity::COMMON, false), Record(0, 1, EStickerRarity::COMMON, true, 1),
            Record(1, 0, EStickerRarity::RARE, false), Record(1, 1, EStickerRarity::UNCOMMON, false),
            Record(2, 0, EStickerRarity::COMMON, true, 1)};
}

// Rows fill from the top and each is centred by its own length. Five cards in three columns with
// spacing 180 by 220 give two rows at y 110 and -110; the full row sits at x -180, 0 and 180, the
// row of two at -90 and 90. Zero cards give no slots, and zero columns behave like one column.
TEST_F(UIUnpackCardsPlayerTest, BuildTargetPositionsCentresEveryRowOfTheGrid) {
    struct Case {
        int count;
        int columns;
        std::vector<glm::vec2> slots;
    };
    const glm::vec2 spacing{180.0f, 220.0f};
    const Case cases[] = {
        {5, 3, {{-180, 110}, {0, 110}, {180, 110}, {-90, -110}, {90, -110}}},
        {1, 3, {{0, 0}}},
        {7, 3, {{-180, 220}, {0, 220}, {180, 220}, {-180, 0}, {0, 0}, {180, 0}, {0, -220}}},
        {0, 3, {}},
        {2, 0, {{0, 110}, {0, -110}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UICardsFlyPlayer::BuildTargetPositions(c.count, c.columns, spacing), c.slots)
            << c.count << " cards, " << c.columns << " columns";
    }
}

// The mapping is reversed: card i takes slot size - 1 - i. Card 4 lands in slot 0 at (-180, 110)
// and card 0 in slot 4 at (90, -110), both in the reveal container's local space.
TEST_F(UIUnpackCardsPlayerTest, TheLastCardGoesToTheFirstSlotAndTheCardsTurnInSlotOrder) {
    const CardList cards = Cards(FiveMixed());
    Show(cards);
    ASSERT_TRUE(Tap(TapToUnpack));

    PlayUntilContinue(cards);

    EXPECT_EQ(timeline.dealt, (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(timeline.flipped, (std::vector<int>{4, 3, 2, 1, 0}));
    // Three columns and this spacing have to agree with the layout the stage was built with, or
    // the positions below no longer match.
    const std::vector<glm::vec2> slots = UICardsFlyPlayer::BuildTargetPositions(5, 3, {180.0f, 220.0f});
    const platform::Transform& reveal = fly->RevealContainer()->GetTransform();
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // The slots are local to the container, so they go through its transform before being
        // compared with world positions.
        const glm::vec2 slot = reveal.TransformPoint(slots[cards.size() - 1 - i]);
        EXPECT_NEAR(cards[i]->WorldPosition().x, slot.x, 0.01f) << i;
        EXPECT_NEAR(cards[i]->WorldPosition().y, slot.y, 0.01f) << i;
        EXPECT_EQ(cards[i]->GetGameObject().Parent(), &fly->RevealContainer()->GetGameObject()) << i;
    }
}

// Counted from the cards coming out, the place sounds fall at 0.4, 0.6, 0.8, 1.0 and 1.2 s, the
// flips at 1.4, 1.6, 1.9, 2.36 and 2.56 s, and the continue area shows at 2.86 s. The test
// compares neighbouring intervals, so a frame lost early does not add up over the sequence.
TEST_F(UIUnpackCardsPlayerTest, TheDealAndTheFlipsKeepTheirTimesFromTheMomentTheCardsComeOut) {
    const CardList cards = Cards(FiveMixed());
    Show(cards);
    ASSERT_TRUE(Tap(TapToUnpack));

    PlayUntilContinue(cards);

    ASSERT_GT(timeline.cardsOut, 0.0);
    // A step ends in the tick after its tween: each interval may run a frame or two long.
    const double tolerance = 3 * FineDt;
    const std::vector<double> places = timeline.TimesOf("album_cards_place");
    // The size must be asserted before the indexing and back() below, since a missing sound would
    // otherwise read past the end.
    ASSERT_EQ(places.size(), 5u);
    EXPECT_NEAR(places[0] - timeline.cardsOut, 0.2 + 0.2, tolerance);
    for (std::size_t i = 1; i < places.size(); ++i) {
        EXPECT_NEAR(places[i] - places[i - 1], 0.2, tolerance) << i;
    }
    const std::vector<double> flips = timeline.TimesOf("album_cards_flip");
    ASSERT_EQ(flips.size(), 5u);
    EXPECT_NEAR(flips[0] - places.back(), 0.2, tolerance);
    // Duplicate, new, rare (its shake first), duplicate, new.
    const double durations[] = {0.2, 0.3, 0.46, 0.2, 0.3};
    // The gap between two flip sounds is the length of the earlier flip, hence durations[i - 1].
    // The last length has no following flip and is checked against the continue area instead.
    for (std::size_t i = 1; i < flips.size(); ++i) {
        EXPECT_NEAR(flips[i] - flips[i - 1], durations[i - 1], tolerance) << i;
    }
    EXPECT_NEAR(timeline.continueShown - flips.back(), durations[4], tolerance);
    // Read from the full recording, not from the timeline, which leaves out sounds played before
    // stepping began. At least ten sounds exist by now, so taking two is within range.
    const std::vector<std::string> opening(sounds.played.begin(), sounds.played.begin() + 2);
    EXPECT_EQ(opening, (std::vector<std::string>{"lootbox", "album_pack_open"}));
}

// The second tap is tried both at once and five frames later, as the area could refuse the first
// and come back during the animation.
TEST_F(UIUnpackCardsPlayerTest, ASecondTapOnThePackDoesNothing) {
    const CardList cards = Cards(FiveMixed());
    Show(cards);

    ASSERT_TRUE(Tap(TapToUnpack));
    EXPECT_FALSE(Tap(TapToUnpack));
    Frame(5);
    EXPECT_FALSE(Tap(TapToUnpack));

    EXPECT_EQ(std::count(sounds.played.begin(), sounds.played.end(), "album_pack_open"), 1);
}

TEST_F(UIUnpackCardsPlayerTest, OnlyAfterTheRevealDoesATapOrTheBackActionEndTheShow) {
    const CardList cards = Cards(FiveMixed());
    Show(cards);
    auto& back = Get<brevok::Menu::BackButtonWrapper>();
    ASSERT_TRUE(Tap(TapToUnpack));
    // 0.8 s after the tap the reveal is still running, so neither the continue area nor the back
    // action may end the show.
    StepFine(0.8);

    EXPECT_FALSE(Tap(TapToContinue));
    back.Fire();
    Frame();
    EXPECT_FALSE(shown.done);

    PlayUntilContinue(cards);
    back.Fire();
    Frame();
    EXPECT_TRUE(shown.done);
    // Back after the reveal counts as a normal end, not as a cancellation. The ending by tap is
    // exercised with the empty pack below.
    EXPECT_FALSE(shown.canceled);
}

// With no cards there is nothing to deal or flip, yet the continue area still comes 0.4 s after
// the pack opens, and the show stays pending until it is tapped.
TEST_F(UIUnpackCardsPlayerTest, AnEmptyPackStillWaitsForBothTaps) {
    Show({});
    Frame();
    EXPECT_FALSE(shown.done);
    ASSERT_TRUE(Tap(TapToUnpack));

    PlayUntilContinue({});

    ASSERT_GT(timeline.continueShown, 0.0);
    EXPECT_NEAR(timeline.continueShown - timeline.cardsOut, 0.4, 3 * FineDt);
    EXPECT_FALSE(shown.done);
    ASSERT_TRUE(Tap(TapToContinue));
    Frame();
    EXPECT_TRUE(shown.done);
    EXPECT_FALSE(shown.canceled);
}

TEST_F(UIUnpackCardsPlayerTest, AWaitingShowEndsCancelledWhenItsTokenIsCancelledItIsReplacedOrReset) {
    enum class End { Token, NewShow, InstantHide, Destroyed };
    // Destroyed has to stay last: every round begins by calling Show on the player, which no
    // longer exists after that case.
    for (End end : {End::Token, End::NewShow, End::InstantHide, End::Destroyed}) {
        SCOPED_TRACE(static_cast<int>(end));
        platform::CancellationTokenSource source;
        Show(Cards(FiveMixed()), source.Token());
        Frame();
        FlowOutcome second;
        platform::Task<void> replacement;

        switch (end) {
            case End::Token:
                source.Cancel();
                break;
            case End::NewShow:
                replacement = Watch(unpack->Show("pack", {}), second);
                break;
            case End::InstantHide:
                unpack->InstantHide();
                break;
            case End::Destroyed:
                platform::DestroyImmediate(unpack->GetGameObject());
                break;
        }
        Frame(2);

        EXPECT_TRUE(shown.done);
        EXPECT_TRUE(shown.canceled);
        // In the NewShow case this proves that the replacement keeps waiting while the old show is
        // cancelled. In the other cases nothing touches the record and it keeps its initial value.
        EXPECT_FALSE(second.done);
        if (end == End::InstantHide) {
            EXPECT_FALSE(IsShown("presentation/unpack/view"));
        }
    }
}

TEST_F(UIUnpackCardsPlayerTest, TheFramesOfTheDealAndTheFlipsAllocateNothingOnceWarm) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocations are not counted in this build";
    }
    // The recording sounds keep a list; the game's audio facade does not.
    audio.Dispose();
    std::vector<UIStickerPackOpenRewardData> records;
    for (int i = 0; i < 10; ++i) {
        // The index pairs differ for all ten cards, since i % 4 and i % 3 first repeat together at
        // 12. Cards 1, 5 and 9 are rare and 0, 3, 6 and 9 carry the duplicate flag, so card 9 is
        // both.
        records.push_back(
            Record(i % 4, i % 3, i % 4 == 1 ? EStickerRarity::RARE : EStickerRarity::COMMON, i % 3 == 0));
    }
    // One show warms the pools; the second one is measured.
    constexpr int Runs = 2;
    // Room is reserved up front so that the growth of the recorded haptics lists is not counted
    // against the frames.
    haptics.reserve(4096);
    _rig->haptics.played.reserve(4096);
    for (int run = 0; run < Runs; ++run) {
        const CardList cards = Cards(records);
        Show(cards);
        ASSERT_TRUE(Tap(TapToUnpack));
        // Into the deal: the first card has left the stack.
        const glm::vec2 spawned = cards.back()->GetTransform().LocalPosition();
        ASSERT_TRUE(StepUntil([&] { return cards.back()->GetTransform().LocalPosition() != spawned; }));
        std::size_t dealAllocations = 0;
        std::size_t flipAllocations = 0;
        // The rest of the deal, up to the frame in which the last card lands and the flips begin.
        const platform::GameObject* reveal = &fly->RevealContainer()->GetGameObject();
        // The front card is dealt last and takes the last slot. Ten cards in three columns make
        // rows of 3, 3, 3 and 1, which puts that slot at (0, -330) before the transform.
        const glm::vec2 lastTarget = reveal->GetTransform().TransformPoint(
            UICardsFlyPlayer::BuildTargetPositions(10, 3, {180.0f, 220.0f}).back());
        // Being within 40 units is enough, so the loop does not depend on a frame hitting the
        // exact landing position.
        while (glm::distance(cards.front()->WorldPosition(), lastTarget) > 40.0f) {
            // The warming run steps the same frame but adds zero; the count is taken in the last
            // run alone.
            dealAllocations +=
                run == Runs - 1 ? testing_support::CountAllocations([&] { Frame(); }) : (Frame(), 0u);
        }
        // Into the flips: the first card shows its face; until the last one does.
        ASSERT_TRUE(StepUntil([&] { return cards.back()->IsFrontSideShown(); }));
        while (!cards.front()->IsFrontSideShown()) {
            flipAllocations +=
                run == Runs - 1 ? testing_support::CountAllocations([&] { Frame(); }) : (Frame(), 0u);
        }
        if (run == Runs - 1) {
            EXPECT_EQ(dealAllocations, 0u);
            EXPECT_EQ(flipAllocations, 0u);
        }
        ASSERT_TRUE(StepUntil([&] { return IsShown(TapToContinue); }));
        ASSERT_TRUE(Tap(TapToContinue));
        Frame();
        // The show has ended and its cards are handed back before the next run creates its own, so
        // the measured run meets warm pools and an idle stage.
        factory->DestroyCards(cards);
        Frame();
    }
}

}  // namespace
}  // namespace pack_opening_testing
