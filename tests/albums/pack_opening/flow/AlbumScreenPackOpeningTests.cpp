// The album screen's side of the pack opening: its open-packs button runs the presentation, and the
// screen takes the presentation back when it starts showing.
#include <gtest/gtest.h>

#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/pack_opening/support/PackOpeningRig.h"
#include "albums/ui/collect/UIOpenStickerPacksButton.h"
#include "albums/ui/sets/UIAlbumSetsCollectionWidget.h"
#include "albums/ui/sets/UIStickersSetCardItem.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/View.h"
#include "support/LogCapture.h"

namespace pack_opening_testing {
namespace {

using Albums::EStickerRarity;
using Albums::UI::UIOpenStickerPacksButton;

class AlbumScreenPackOpeningTest : public PackOpeningRig {
protected:
    // Builds the screen with one pack type of two rare rolls and clicks the open button. The queue
    // names packs by id, so its entries have to be "rares". The button is looked up only after
    // BuildWith, which creates the screen.
    void Open(const Albums::AlbumRuntimeData& album, std::vector<std::string> queue) {
        BuildWith(album, {MakePack("rares", {EStickerRarity::RARE}, 2)}, std::move(queue));
        button = screen->Find("open_packs")->GetComponent<UIOpenStickerPacksButton>();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(screen->Find("open_packs/panel/button")->GetComponent<platform::Button>()->Click());
        Frame();
    }

    UIOpenStickerPacksButton* button = nullptr;
};

// A rare roll can only land on set_1_0 here, so a pack of two rolls gives that sticker once as new
// and once as a duplicate.
Albums::AlbumRuntimeData AlbumWithOneRare() {
    Albums::AlbumRuntimeData album = albums_ui_testing::MakeAlbum(4, 3, {1});
    album.StickersSets()[1].Stickers()[0].Rarity = EStickerRarity::RARE;
    return album;
}

TEST_F(AlbumScreenPackOpeningTest, TheButtonRunsThePresentationAndGetsItsPanelBackOnTheSavedAlbum) {
    Open(AlbumWithOneRare(), {"rares", "rares"});
    EXPECT_TRUE(button->IsPanelHiddenByOpenFlow());
    ASSERT_TRUE(IsShown(TapToUnpack));

    ASSERT_TRUE(Tap(TapToUnpack));
    ASSERT_TRUE(StepUntil([&] { return IsShown(TapToContinue); }));
    ASSERT_TRUE(Tap(TapToContinue));
    // The panel flag is the sign that the flow has handed control back; the extra frames after it
    // let the screen settle.
    ASSERT_TRUE(StepUntil([&] { return !button->IsPanelHiddenByOpenFlow(); }));
    Frame(30);

    EXPECT_TRUE(button->IsPanelShown());
    EXPECT_FALSE(IsShown("presentation"));
    Albums::UI::UIStickersSetCardItem* setCard = nullptr;
    ASSERT_TRUE(sets->TryGetSetCardItem("set_1", setCard));
    const Albums::AlbumRuntimeData& current =
        Get<Albums::AlbumsCurrentRuntimeDataController>().CurrentRuntimeData();
    // The set card follows the album's own stickers again, not the presentation's snapshot.
    EXPECT_EQ(&setCard->RuntimeData().Stickers(), &current.GetSetData("set_1").Stickers());
    // Both rolls hit the same sticker, so the count rises to 1 and not to 2.
    EXPECT_EQ(setCard->RuntimeData().UnlockedStickersCount(), 1);
}

TEST_F(AlbumScreenPackOpeningTest, AFailedOpeningStillGivesTheButtonBack) {
    Albums::AlbumRuntimeData album = albums_ui_testing::MakeAlbum(4, 3);
    // The other stickers are common, so the rare rolls must pick this one, for which there is no
    // configuration.
    album.StickersSets()[2].Stickers().push_back(
        {"set_2", "set_2_unknown", EStickerRarity::RARE, false, false});
    // Capturing starts before the click, because the failure may be logged while Open is still
    // running.
    testing_support::LogCapture log;

    Open(album, {"rares", "rares"});
    Frame(30);

    EXPECT_FALSE(button->IsPanelHiddenByOpenFlow());
    EXPECT_FALSE(IsShown("presentation"));
    EXPECT_FALSE(IsShown("overlay"));
    const auto errors = log.Errors();
    // Other errors may be logged as well; one line has to name the click handler, and a failure
    // prints the whole list.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& line) {
        return line.find("UIAlbumView->OnOpenPacksClicked") != std::string::npos;
    })) << testing::PrintToString(errors);
}

TEST_F(AlbumScreenPackOpeningTest, ShowingTheScreenAgainPutsALeftoverPresentationAwayAtOnce) {
    Open(AlbumWithOneRare(), {"rares", "rares"});
    ASSERT_TRUE(IsShown("presentation"));
    platform::View* view = screen->GetComponent<platform::View>();

    // No frame runs between showing the screen and the two checks below, so the presentation has
    // to be put away within the call itself.
    view->Hide(true);
    view->Show(true);

    EXPECT_FALSE(IsShown("presentation"));
    EXPECT_FALSE(IsShown("overlay"));
    // The interrupted flow gets some frames to unwind before the button and the cards are checked.
    Frame(30);
    EXPECT_FALSE(button->IsPanelHiddenByOpenFlow());
    EXPECT_TRUE(LiveCards().empty());
}

}  // namespace
}  // namespace pack_opening_testing
