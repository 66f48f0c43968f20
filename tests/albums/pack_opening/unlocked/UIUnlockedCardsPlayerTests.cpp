/*
 * Plays the stage that flies newly unlocked cards to their sets, and checks the order of the
 * cards, the time of each landing, what gets counted where, and how the play ends when it is
 * empty, fails or is stopped. Play prepares the cards, marks the time and starts the task; the
 * tests then step frames with Run or RunUntil. Two album records are kept apart: animated, which
 * the play counts stickers into, and screenAlbum, which has to stay untouched. The landing sound
 * serves as the sign that a card has arrived.
 */
#include "albums/pack_opening/unlocked/UIUnlockedCardsPlayer.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/pack_opening/support/PackOpeningStagesRig.h"
#include "albums/ui/sets/UIAlbumSetsCollectionWidget.h"
#include "albums/ui/sets/UIStickersSetCardItem.h"
#include "albums/ui/widgets/UIAlbumProgressSlider.h"
#include "albums/ui/widgets/UIAlbumProgressWidget.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/View.h"
#include "support/AllocationCounter.h"

namespace pack_opening_testing {
namespace {

using albums_ui_testing::MakeAlbum;
using albums_ui_testing::MakeAlbumsConfig;
using PackOpening::CardList;
using PackOpening::UIUnlockedCardsPlayer;

// Heard once per landing, so the number and times of this sound stand for the landings in the
// tests below.
constexpr const char* CardsToSets = "album_cards_to_sets";
// The line-up of three cards: 0.025 s, then two steps of 0.025 s before the first card's 0.2 s move.
constexpr double LineUpOfThree = 0.025 + 2 * 0.025 + 0.2;

// The screen shows five sets of three stickers, none found yet.
class UIUnlockedCardsPlayerTest : public PackOpeningStagesRig {
protected:
    void SetUp() override {
        // MakeCard looks stickers up in this config by index, so it needs all five sets before a
        // test makes a card of set_4.
        config = MakeAlbumsConfig(5, 3);
        screenAlbum = MakeAlbum(5, 3);
        BuildScreen(screenAlbum);
        stage = &MakeUnlockedStage();
        // A deep copy keeps the stickers unlocked by the play out of screenAlbum.
        animated = screenAlbum.DeepCopy();
    }

    // The view that shows and hides is on the container child, not on the stage's own object.
    [[nodiscard]] platform::View& StageView() const {
        return *stage->GetGameObject().Find("container")->GetComponent<platform::View>();
    }
    // Accepts a hide still under way as well as a finished one, so the checks do not depend on how
    // long hiding takes.
    [[nodiscard]] bool StageGoingOrGone() const { return StageView().IsHiding() || StageView().IsHidden(); }
    // The view's state alone is not enough: under an inactive presentation it would still not be
    // on screen.
    [[nodiscard]] bool StageShowing() const {
        return StageView().IsShowing() && StageView().GetGameObject().ActiveInHierarchy();
    }
    // Reads the controller's current record, which is neither animated nor what the widgets
    // display.
    [[nodiscard]] int ScreenUnlocked() {
        return Get<Albums::AlbumsCurrentRuntimeDataController>().CurrentRuntimeData().UnlockedStickersCount();
    }
    // Returns -1 when the screen has no card for the set, to tell that apart from a card with
    // nothing unlocked.
    [[nodiscard]] int SetCardUnlocked(const std::string& setId) const {
        Albums::UI::UIStickersSetCardItem* card = nullptr;
        return sets->TryGetSetCardItem(setId, card) ? card->RuntimeData().UnlockedStickersCount() : -1;
    }
    // Two new stickers of set_1 and one of set_3.
    void MakeThreeCards() {
        // The creation order 3, 1, 1 differs from the album order, so a play that did not sort its
        // cards would fail the timing test, which expects set_1_0, set_1_2, set_3_0.
        MakeCard(3, 0, {-300.0f, -400.0f});
        MakeCard(1, 0, {0.0f, -400.0f});
        MakeCard(1, 2, {300.0f, -400.0f});
    }
    // Preparing must come before PlayPreparedAsync. Mark sits between the two so that time 0 is
    // the start of the play and sounds from preparing are not counted.
    platform::Task<void> Play(platform::CancellationToken token = {}) {
        stage->PrepareUnlocked(cards);
        Mark();
        return stage->PlayPreparedAsync(animated, *sets, *progress, token);
    }

    Albums::AlbumRuntimeData screenAlbum;
    Albums::AlbumRuntimeData animated;
    UIUnlockedCardsPlayer* stage = nullptr;
};

// The order follows the positions in the album passed in, not the order of creation. With four
// sets in the album, cards of sets 2, 4 and 0 come out as set_4, set_0, set_2, because set_4 has
// no position there. Only set ids are compared, so the order of two cards of one set is not
// checked here.
TEST_F(UIUnlockedCardsPlayerTest, CardsAreOrderedByTheAlbumPositionOfTheirSets) {
    struct Case {
        const char* name;
        int albumSets;
        std::vector<int> cardSets;
        std::vector<std::string> ordered;
    } const cases[] = {
        {"sets at positions 4, 1, 4", 5, {4, 1, 4}, {"set_1", "set_4", "set_4"}},
        {"a set missing from the album comes first", 4, {2, 4, 0}, {"set_4", "set_0", "set_2"}},
        {"already in order", 5, {0, 1, 3}, {"set_0", "set_1", "set_3"}},
    };
    for (const auto& c : cases) {
        // MakeCard appends to this list, so without clearing it the cards of the previous case
        // would be sorted in as well.
        cards.clear();
        for (std::size_t i = 0; i < c.cardSets.size(); ++i) {
            // The loop index doubles as the sticker index, which limits a case to three cards.
            MakeCard(c.cardSets[i], static_cast<int>(i), {0.0f, 0.0f});
        }

        const CardList ordered =
            UIUnlockedCardsPlayer::BuildCardsOrderedBySetPosition(MakeAlbum(c.albumSets, 3), cards);

        std::vector<std::string> setIds;
        for (const auto* card : ordered) {
            setIds.push_back(card->SetId());
        }
        EXPECT_EQ(setIds, c.ordered) << c.name;
    }
}

TEST_F(UIUnlockedCardsPlayerTest, EachStickerCountsInTheGivenRecordOnlyWhenItsCardLands) {
    MakeThreeCards();

    platform::Task<void> play = Play();
    EXPECT_TRUE(StageShowing()) << "prepared, the stage shows though it was hidden before it woke";
    int mostCounted = 0;
    bool countedAhead = false;
    RunUntil([&] {
        const int landed = static_cast<int>(HeardAt(CardsToSets).size());
        // Checked every frame: the record must equal the number of landings exactly, while the bar
        // may lag behind but not run ahead.
        countedAhead = countedAhead || animated.UnlockedStickersCount() != landed ||
                       progress->Slider()->CollectedCount() > landed;
        // Shows that the count did rise; a play with no landings at all would pass the check above
        // with zero on both sides.
        mostCounted = std::max(mostCounted, animated.UnlockedStickersCount());
        return play.IsCompleted();
    });

    ASSERT_TRUE(play.IsCompleted());
    EXPECT_FALSE(countedAhead) << "a sticker counted before its card landed";
    EXPECT_EQ(mostCounted, 3);
    EXPECT_EQ(progress->Slider()->CollectedCount(), 3) << "the bar counts up once per landing";
    EXPECT_EQ(SetCardUnlocked("set_1"), 2) << "two of one set count twice";
    EXPECT_EQ(SetCardUnlocked("set_3"), 1);
    EXPECT_TRUE(animated.GetSetData("set_1").GetStickerData("set_1_0").IsUnlocked);
    EXPECT_TRUE(animated.GetSetData("set_1").GetStickerData("set_1_2").IsUnlocked);
    EXPECT_FALSE(animated.GetSetData("set_1").GetStickerData("set_1_1").IsUnlocked);
    EXPECT_EQ(ScreenUnlocked(), 0) << "the screen's own record is left alone";
    EXPECT_EQ(screenAlbum.UnlockedStickersCount(), 0);
    for (const auto* card : cards) {
        EXPECT_FALSE(card->GetGameObject().ActiveSelf()) << "a landed card is hidden, not destroyed";
    }
    EXPECT_TRUE(StageGoingOrGone());
    EXPECT_TRUE(stage->PreparedCards().empty());
}

TEST_F(UIUnlockedCardsPlayerTest, CardsTakeOffAStepApartInSetOrderAfterTheLineUpAndLandAfterTheirFlight) {
    MakeThreeCards();
    // The line-up puts set_1's cards before set_3's.
    const std::pair<const char*, const char*> order[] = {
        {"set_1", "set_1_0"}, {"set_1", "set_1_2"}, {"set_3", "set_3_0"}};

    platform::Task<void> play = Play();
    // -1 marks a card that has not landed yet, so only the first frame with its sticker unlocked
    // is kept.
    std::vector<double> landed(3, -1.0);
    RunUntil([&] {
        for (std::size_t i = 0; i < landed.size(); ++i) {
            if (landed[i] < 0.0 &&
                animated.GetSetData(order[i].first).GetStickerData(order[i].second).IsUnlocked) {
                landed[i] = Now();
            }
        }
        return play.IsCompleted();
    });

    ASSERT_TRUE(play.IsCompleted());
    // Exact equality of doubles works because both sides read Now in the same frame. A sound even
    // one frame away from the unlocking would fail.
    EXPECT_EQ(HeardAt(CardsToSets), landed) << "each landing is heard as it happens";
    for (std::size_t i = 0; i < landed.size(); ++i) {
        // After the line-up: 0.025 s, then card i after i * 0.05 s, 0.04 s wait and a 0.42 s arc.
        const double expected = LineUpOfThree + 0.025 + 0.05 * static_cast<double>(i) + 0.04 + 0.42;
        // For the three cards this comes to 0.76, 0.81 and 0.86 s. The tolerance is six frames of
        // Dt.
        EXPECT_NEAR(landed[i], expected, 0.012) << order[i].second;
    }
    // The gaps are held tighter than the absolute times, since a delay shared by all the cards
    // cancels out.
    EXPECT_NEAR(landed[1] - landed[0], 0.05, 0.005);
    EXPECT_NEAR(landed[2] - landed[1], 0.05, 0.005);
}

TEST_F(UIUnlockedCardsPlayerTest, NoNewStickersEndAtOnceAndHideTheStage) {
    // No card was made and no frame is stepped, so the play has to be complete when the call
    // returns.
    platform::Task<void> play = Play();

    EXPECT_TRUE(play.IsCompleted());
    EXPECT_TRUE(StageGoingOrGone());
    EXPECT_FALSE(stage->IsPlaying());
}

TEST_F(UIUnlockedCardsPlayerTest, ASetCardMissingFromTheScreenFailsThePlayAfterTheStageHid) {
    // The screen shows sets 0 to 3 only; the record has set_4.
    sets->SetData(MakeAlbum(4, 3));
    // This card's set is on the screen and the next one's is not: a single missing set must keep
    // both cards from flying.
    MakeCard(1, 0, {0.0f, -400.0f});
    MakeCard(4, 1, {200.0f, -400.0f});

    platform::Task<void> play = Play();
    // Waiting for either ending lets a play that completes without an error reach the assertion at
    // once instead of running to the time limit.
    RunUntil([&] { return play.IsFaulted() || play.IsCompleted(); });

    ASSERT_TRUE(play.IsFaulted());
    EXPECT_EQ(ErrorOf(play),
              "UIUnlockedCardsToSetsPlayer->BuildSetCardsById: Set card with id 'set_4' not found.");
    EXPECT_TRUE(StageGoingOrGone());
    EXPECT_TRUE(stage->PreparedCards().empty());
    EXPECT_FALSE(stage->IsPlaying());
    EXPECT_TRUE(HeardAt(CardsToSets).empty()) << "no card takes off";
    EXPECT_EQ(animated.UnlockedStickersCount(), 0);
}

// The stop times are chosen against the landings at 0.76, 0.81 and 0.86 s. The line-up ends at
// 0.275 s, so 0.1 s falls inside it and 0.5 s in the flights, with nothing landed; 0.275 + 0.51 =
// 0.785 s falls between the first two landings, so one sticker stays counted.
TEST_F(UIUnlockedCardsPlayerTest, StoppingEndsThePlayQuietlyAndCleansUpAtEveryStep) {
    enum class Stop { Token, InstantHide, Destroy };
    struct Case {
        const char* name;
        double at;
        Stop stop;
        int landedBefore;
    } const cases[] = {
        {"token in the line-up", 0.1, Stop::Token, 0},
        {"token in the flights", 0.5, Stop::Token, 0},
        {"token between landings", LineUpOfThree + 0.51, Stop::Token, 1},
        {"instant hide in the flights", 0.5, Stop::InstantHide, 0},
        {"instant hide between landings", LineUpOfThree + 0.51, Stop::InstantHide, 1},
        {"the stage destroyed in the flights", 0.5, Stop::Destroy, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with an empty card list, a fresh record and its own stage, because the
        // stage of the case before was destroyed along with its cards and its landings were
        // already counted.
        cards.clear();
        animated = screenAlbum.DeepCopy();
        stage = &MakeUnlockedStage();
        MakeThreeCards();
        platform::CancellationTokenSource source;

        platform::Task<void> play = Play(source.Token());
        Run(c.at);
        switch (c.stop) {
            case Stop::Token:
                source.Cancel();
                break;
            case Stop::InstantHide:
                stage->InstantHide();
                break;
            case Stop::Destroy:
                platform::Destroy(stage->GetGameObject());
                break;
        }
        // After the stops at 0.5 s and 0.785 s this runs past 0.86 s, when the last card would
        // have landed, so a flight left running would raise the counts.
        Run(0.6);

        EXPECT_TRUE(play.IsCompleted()) << "a stop is not an error";
        EXPECT_EQ(HeardAt(CardsToSets).size(), static_cast<std::size_t>(c.landedBefore));
        EXPECT_EQ(animated.UnlockedStickersCount(), c.landedBefore);
        // A destroyed stage can no longer be asked for its state; there the task, the sounds and
        // the record are all that is checked.
        if (c.stop != Stop::Destroy) {
            EXPECT_TRUE(StageView().IsHidden() || StageView().IsHiding());
            EXPECT_TRUE(stage->PreparedCards().empty());
            EXPECT_FALSE(stage->IsPlaying());
            // The cards went under the stage and go with it.
            platform::DestroyImmediate(stage->GetGameObject());
        }
    }
}

TEST_F(UIUnlockedCardsPlayerTest, FlyingCardsDoNotAllocateOnceTheyHaveTakenOff) {
    if (!testing_support::AllocationCounter::Supported()) {
        GTEST_SKIP() << "allocation hooks need the sanitizer build";
    }
    MakeThreeCards();
    platform::Task<void> play = Play();
    // The last card has taken off 0.025 + 2 * 0.05 + 0.04 s after the line-up.
    Run(LineUpOfThree + 0.2);

    // Until the first card lands 0.025 + 0.46 s after the line-up.
    const std::size_t allocations = testing_support::CountAllocations([&] { Run(0.2); });

    EXPECT_EQ(allocations, 0u);
    // Logging a sound can grow the rig's own list, so a landing inside the window could add
    // allocations that are not the cards'.
    EXPECT_TRUE(HeardAt(CardsToSets).empty()) << "the window must end before the first landing";
    // Plays on to the end so that the task is not left running when the fixture is torn down.
    RunUntil([&] { return play.IsCompleted(); });
}

}  // namespace
}  // namespace pack_opening_testing
