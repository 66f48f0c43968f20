/*
 * Runs the whole pack-opening flow on a real album screen and compares what is saved with what is
 * shown. The flow opens and saves the pack first, then presents it, pausing for an unpack tap and
 * a continue tap. StartFlow records the end of the flow in `outcome`, which the tests poll while
 * frames are stepped. The parameterized tests bring the flow to a chosen stage and then destroy or
 * reset the presentation there, expecting the flow to end and the saved album to stay as it was.
 */
#include "albums/pack_opening/flow/UIOpenNextWidget.h"

#include <gtest/gtest.h>

#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/pack_opening/cards/UICardsFactory.h"
#include "albums/pack_opening/support/PackOpeningRig.h"
#include "albums/pack_opening/unpack/UIUnpackCardsPlayer.h"
#include "albums/ui/widgets/UIAlbumProgressSlider.h"
#include "albums/ui/widgets/UIAlbumProgressWidget.h"
#include "platform/scene/GameObject.h"
#include "support/LogCapture.h"

namespace pack_opening_testing {
namespace {

using Albums::EStickerRarity;
using PackOpening::CardList;
using PackOpening::UICardsFactory;
using PackOpening::UIOpenNextWidget;
using PackOpening::UIStickerPackOpenRewardData;

// Four sets of three commons; set_1's first sticker is the album's only rare, so a pack of rare
// rolls gives it every time: the last copy is new, the others duplicates.
Albums::AlbumRuntimeData AlbumWithOneRare() {
    Albums::AlbumRuntimeData album = albums_ui_testing::MakeAlbum(4, 3, {1});
    album.StickersSets()[1].Stickers()[0].Rarity = EStickerRarity::RARE;
    return album;
}

class UIOpenNextWidgetTest : public PackOpeningRig {
protected:
    // Plays both taps of the unpack stage and the rest of the flow.
    void PlayThrough() {
        // Each tap waits for its node to be shown, since Tap on an inactive node does nothing and
        // returns false.
        ASSERT_TRUE(StepUntil([&] { return IsShown(TapToUnpack); }));
        ASSERT_TRUE(Tap(TapToUnpack));
        ASSERT_TRUE(StepUntil([&] { return IsShown(TapToContinue); }));
        ASSERT_TRUE(Tap(TapToContinue));
        // `done` is also set when the flow fails or is cancelled, so callers still have to check
        // `error` and `canceled`.
        ASSERT_TRUE(StepUntil([&] { return outcome.done; }));
        Frame(30);
    }

    // Reads the number on the slider, not the album data, so a test can see the display lag behind
    // the save.
    [[nodiscard]] int ShownCollected() const { return progress->Slider()->CollectedCount(); }
    // IsShown needs a live presentation, so the test that destroys it searches the canvas for
    // cards instead.
    [[nodiscard]] bool CleanedUp() {
        return LiveCards().empty() && !IsShown("presentation") && !IsShown("overlay");
    }
};

TEST_F(UIOpenNextWidgetTest, APackIsOpenedAndSavedFirstThenPresentedWithoutAnotherSave) {
    BuildWith(AlbumWithOneRare(), {MakePack("rares", {EStickerRarity::RARE}, 3)}, {"rares", "rares"});
    const int collectedBefore = ShownCollected();

    StartFlow();
    Frame();
    // The save is copied after the opening frame, and the counter is attached only then, so the
    // opening's own saves do not count.
    const std::string savedAtOpening = store.committed.GetString("albums.runtime");
    int savesAfterOpening = 0;
    store.onSave = [&] { ++savesAfterOpening; };

    // Two packs were queued and one has been taken out, so one is left in the store while the
    // cards are still waiting to be unpacked.
    EXPECT_EQ(SavedQueue(), (std::vector<std::string>{"rares"}));
    EXPECT_TRUE(SavedAlbum().GetSetData("set_1").GetStickerData("set_1_0").IsUnlocked);
    EXPECT_EQ(LiveCards().size(), 3u);
    // The sticker is already unlocked in the save, but the slider must not give it away before the
    // animation gets there.
    EXPECT_EQ(ShownCollected(), collectedBefore);
    PlayThrough();

    EXPECT_EQ(outcome.error, "");
    EXPECT_FALSE(outcome.canceled);
    EXPECT_TRUE(CleanedUp());
    EXPECT_EQ(store.committed.GetString("albums.runtime"), savedAtOpening);
    EXPECT_EQ(savesAfterOpening, 0);
    // Three rolls of the same rare make one new sticker and two duplicates, so the slider gains 1.
    EXPECT_EQ(ShownCollected(), collectedBefore + 1);
}

TEST_F(UIOpenNextWidgetTest, RecordsFollowThePackAndTheCardsSplitIntoNewOnesAndDuplicatesLastFirst) {
    BuildWith(albums_ui_testing::MakeAlbum(4, 3), {}, {});
    // New stickers and duplicates alternate, so a wrong split or order shows up in the lists
    // compared below. The rewards are written by hand, which is why no packs or queue are
    // configured.
    Albums::StickersIssueRewardsData opened(
        "pack", {{"set_0", {"set_0", "set_0_1", EStickerRarity::COMMON, false, false}, false, 0},
                 {"set_1", {"set_1", "set_1_0", EStickerRarity::RARE, true, true}, true, 5},
                 {"set_2", {"set_2", "set_2_2", EStickerRarity::COMMON, false, false}, false, 0},
                 {"set_3", {"set_3", "set_3_1", EStickerRarity::COMMON, true, false}, true, 1}});

    const std::vector<UIStickerPackOpenRewardData> records = widget->ConvertToUIData({}, opened);
    widget->ShowVisualContainer();
    const CardList cards = Node("presentation/cards_factory").GetComponent<UICardsFactory>()->Create(records);

    ASSERT_EQ(records.size(), 4u);
    for (std::size_t i = 0; i < records.size(); ++i) {
        EXPECT_EQ(records[i].SetId, opened.Rewards[i].SetId);
        EXPECT_EQ(records[i].StickerId(), opened.Rewards[i].StickerData.Id);
        EXPECT_EQ(records[i].StickerConfig.TitleLocalizedString(),
                  "Albums/Stickers/" + records[i].StickerId());
        EXPECT_EQ(records[i].StickerRuntimeData, opened.Rewards[i].StickerData);
        // A reward counts as a duplicate when its sticker was already unlocked before the pack, so
        // the two flags must agree.
        EXPECT_EQ(records[i].WasUnlocked, opened.Rewards[i].IsDuplicate);
        EXPECT_EQ(records[i].DuplicateStarsAmount, opened.Rewards[i].DuplicateStarsAmount);
        EXPECT_EQ(cards[i]->StickerId(), records[i].StickerId());
    }
    EXPECT_EQ(UIOpenNextWidget::CountCardsByType(records, true), 2);
    EXPECT_EQ(UIOpenNextWidget::CountCardsByType(records, false), 2);
    // New cards keep the order of the pack, here 0 and 2, while duplicates come out from the last
    // to the first, here 3 and 1.
    EXPECT_EQ(UIOpenNextWidget::BuildUnlockedCards(cards, records), (CardList{cards[0], cards[2]}));
    EXPECT_EQ(UIOpenNextWidget::BuildDuplicateCards(cards, records), (CardList{cards[3], cards[1]}));
    EXPECT_TRUE(UIOpenNextWidget::BuildUnlockedCards({}, {}).empty());
    // The span is cut to one record to match the single card, which is a new one and so gives no
    // duplicates.
    EXPECT_TRUE(
        UIOpenNextWidget::BuildDuplicateCards(CardList{cards[0]}, std::span(records).first(1)).empty());
}

TEST_F(UIOpenNextWidgetTest, TheAnimationSnapshotHasListsOfItsOwn) {
    BuildWith(albums_ui_testing::MakeAlbum(2, 2), {}, {});
    const Albums::AlbumRuntimeData album =
        Get<Albums::AlbumsCurrentRuntimeDataController>().CurrentRuntimeData();

    Albums::AlbumRuntimeData snapshot = UIOpenNextWidget::BuildAnimationRuntimeData(album);
    // Unlocking a sticker in the snapshot shows whether its lists are shared: if they were, the
    // album checked below would change too.
    snapshot.SetStickerUnlockedState("set_1", "set_1_1", true);

    EXPECT_NE(&snapshot.StickersSets(), &album.StickersSets());
    EXPECT_NE(&snapshot.StickersSets()[0].Stickers(), &album.StickersSets()[0].Stickers());
    EXPECT_FALSE(album.GetSetData("set_1").GetStickerData("set_1_1").IsUnlocked);
    // The change is undone first, because the comparison of values would otherwise fail on this
    // sticker.
    snapshot.SetStickerUnlockedState("set_1", "set_1_1", false);
    EXPECT_TRUE(snapshot.HasSameValues(album));
}

TEST_F(UIOpenNextWidgetTest, AnEmptyQueueEndsTheFlowAtOnceAndHidesEverything) {
    BuildWith(albums_ui_testing::MakeAlbum(4, 3), {MakePack("p", {EStickerRarity::COMMON}, 2)}, {});
    testing_support::LogCapture log;

    StartFlow();
    // One frame has to be enough, as there is no pack to open and no tap to wait for.
    Frame();

    EXPECT_TRUE(outcome.done);
    EXPECT_EQ(outcome.error, "");
    Frame(30);
    EXPECT_TRUE(CleanedUp());
    EXPECT_FALSE(log.Warnings().empty());
}

TEST_F(UIOpenNextWidgetTest, AStickerWithoutConfigFailsTheFlowAfterTheOpeningAndCleansUp) {
    // The album's only rare is a sticker the configuration does not know.
    Albums::AlbumRuntimeData album = albums_ui_testing::MakeAlbum(4, 3);
    album.StickersSets()[2].Stickers().push_back(
        {"set_2", "set_2_unknown", EStickerRarity::RARE, false, false});
    BuildWith(album, {MakePack("rares", {EStickerRarity::RARE}, 1)}, {"rares"});

    StartFlow();
    Frame(30);

    EXPECT_TRUE(outcome.done);
    EXPECT_NE(outcome.error.find("GetStickerConfig"), std::string::npos) << outcome.error;
    EXPECT_TRUE(CleanedUp());
    // The pack is used up although its presentation failed, because the opening is saved before
    // the sticker's configuration is asked for.
    EXPECT_TRUE(SavedQueue().empty());
}

// The values follow the order of the flow, which PlayInto relies on as it plays forward and
// returns at the requested one. A new stage also needs a case in Name and an entry in the suite's
// value list.
enum class Stage { WaitingForUnpack, Dealing, Flipping, WaitingForContinue, Duplicates, Finale };

// The texts also serve as test names once their spaces and hyphens are removed.
const char* Name(Stage stage) {
    switch (stage) {
        case Stage::WaitingForUnpack:
            return "waiting for the unpack tap";
        case Stage::Dealing:
            return "dealing";
        case Stage::Flipping:
            return "flipping";
        case Stage::WaitingForContinue:
            return "waiting for the continue tap";
        case Stage::Duplicates:
            return "turning duplicates into stars";
        case Stage::Finale:
            return "flying into the sets and the stars store";
    }
    return "";
}

class UIOpenNextWidgetStageTest : public UIOpenNextWidgetTest, public ::testing::WithParamInterface<Stage> {
protected:
    // Starts a flow of three rare rolls and plays it into the stage.
    void PlayInto(Stage stage) {
        BuildWith(AlbumWithOneRare(), {MakePack("rares", {EStickerRarity::RARE}, 3)}, {"rares"});
        StartFlow();
        Frame();
        savedAtOpening = store.committed.GetString("albums.runtime");
        const CardList cards = LiveCards();
        ASSERT_EQ(cards.size(), 3u);
        // The last card's place in the stack is remembered so that its first movement can mark the
        // start of dealing.
        const glm::vec2 stacked = cards.back()->GetTransform().LocalPosition();
        if (stage == Stage::WaitingForUnpack) {
            return;
        }
        ASSERT_TRUE(Tap(TapToUnpack));
        ASSERT_TRUE(StepUntil([&] { return cards.back()->GetTransform().LocalPosition() != stacked; }));
        if (stage == Stage::Dealing) {
            return;
        }
        ASSERT_TRUE(StepUntil([&] { return cards.back()->IsFrontSideShown(); }));
        if (stage == Stage::Flipping) {
            return;
        }
        ASSERT_TRUE(StepUntil([&] { return IsShown(TapToContinue); }));
        if (stage == Stage::WaitingForContinue) {
            return;
        }
        ASSERT_TRUE(Tap(TapToContinue));
        // Two frames take the flow from the tap into the duplicates stage, where the overlay is
        // up; the assertion below confirms it.
        Frame(2);
        if (stage == Stage::Duplicates) {
            ASSERT_TRUE(IsShown("overlay"));
            return;
        }
        // The overlay going away marks the end of the duplicates stage. With the flow still not
        // done two frames later, only the finale can be running.
        ASSERT_TRUE(StepUntil([&] { return !IsShown("overlay"); }));
        Frame(2);
        ASSERT_FALSE(outcome.done);
    }

    std::string savedAtOpening;
};

TEST_P(UIOpenNextWidgetStageTest, DestroyingTheWidgetEndsTheFlowCancelledWithEverythingGone) {
    PlayInto(GetParam());
    // Fetched before the destruction, as the cards are searched for from the canvas once the
    // presentation is gone.
    platform::GameObject* canvas = &_canvas.GetGameObject();

    platform::DestroyImmediate(*presentation);
    // Cleared because the object no longer exists; Node and LiveCards test this pointer before
    // they search.
    presentation = nullptr;
    Frame(60);

    EXPECT_TRUE(outcome.done);
    EXPECT_TRUE(outcome.canceled) << outcome.error;
    EXPECT_TRUE(canvas->GetComponentsInChildren<PackOpening::UIStickerPackRewardCardItem>(true).empty());
    EXPECT_EQ(store.committed.GetString("albums.runtime"), savedAtOpening);
}

TEST_P(UIOpenNextWidgetStageTest, ResettingThePresentationEndsTheFlowAndCleansUp) {
    PlayInto(GetParam());

    // Unlike destruction, a reset is only required to end the flow; whether it counts as cancelled
    // is not checked.
    widget->InstantHide();
    Frame(60);

    EXPECT_TRUE(outcome.done);
    EXPECT_TRUE(CleanedUp());
    EXPECT_EQ(store.committed.GetString("albums.runtime"), savedAtOpening);
}

INSTANTIATE_TEST_SUITE_P(EveryStage, UIOpenNextWidgetStageTest,
                         ::testing::Values(Stage::WaitingForUnpack, Stage::Dealing, Stage::Flipping,
                                           Stage::WaitingForContinue, Stage::Duplicates, Stage::Finale),
                         [](const auto& info) {
                             std::string name = Name(info.param);
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "waiting for the unpack tap" becomes
                             // "waitingfortheunpacktap".
                             std::erase_if(name, [](char c) { return c == ' ' || c == '-'; });
                             return name;
                         });

}  // namespace
}  // namespace pack_opening_testing
