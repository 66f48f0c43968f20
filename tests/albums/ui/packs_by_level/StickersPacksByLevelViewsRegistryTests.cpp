/*
 * Checks how the registry tracks the views of packs by level and when it shows, hides or refreshes
 * them. A view belongs to the registry while its object is active, and it is visible only while an
 * album is running. Loading the saved album or setting a new one refreshes the views; an ordinary
 * progress update does not, because its presentation is left to the window's turn.
 */
#include "albums/ui/packs_by_level/StickersPacksByLevelViewsRegistry.h"

#include <gtest/gtest.h>

#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/ui/packs_by_level/UIStickersPacksByLevel.h"
#include "albums/ui/support/StickersPacksByLevelRig.h"
#include "platform/scene/GameObject.h"

namespace albums_ui_testing {
namespace {

using Albums::StickersPacksByLevel::StickersPacksByLevelViewsRegistry;
using Albums::StickersPacksByLevel::UIStickersPacksByLevel;

class StickersPacksByLevelViewsRegistryTest : public StickersPacksByLevelRig {};

TEST_F(StickersPacksByLevelViewsRegistryTest, ViewsJoinWhileEnabledAndShowOnlyWhileAnAlbumRuns) {
    // The last argument builds the rig without an album, so both views join while there is nothing
    // to show.
    Build({{3, "pack_a"}}, {}, false);
    auto& registry = Get<StickersPacksByLevelViewsRegistry>();

    UIStickersPacksByLevel* view = AddView();
    UIStickersPacksByLevel* second = AddView();
    ASSERT_EQ(registry.Count(), 2);
    EXPECT_FALSE(view->IsVisible()) << "no album yet";
    EXPECT_FALSE(registry.IsShouldShow());

    Get<Albums::AlbumsCurrentRuntimeDataController>().SetCurrentAlbumRuntimeData(MakeAlbum({0, 1, 1, false}),
                                                                                 true);
    EXPECT_TRUE(registry.IsShouldShow());
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(Counter(*second), "1/3");

    // Deactivating the object takes the view out of the registry and activating it adds it again.
    // It comes back behind the first view, at index 1, and is shown without waiting for another
    // album event.
    second->GetGameObject().SetActive(false);
    EXPECT_EQ(registry.Count(), 1);
    second->GetGameObject().SetActive(true);
    ASSERT_EQ(registry.Count(), 2);
    EXPECT_EQ(&registry.GetView(1), second);
    EXPECT_TRUE(second->IsVisible()) << "shown again as it joins";
}

// The counter serves as the probe: it shows wins against the target of 3, so 1/3 staying on screen
// after the stored wins became 2 proves that no refresh took place.
TEST_F(StickersPacksByLevelViewsRegistryTest, ViewsFollowTheLoadedAndNewAlbumsButNotOrdinaryUpdates) {
    Build({{3, "pack_a"}}, {0, 1, 1, false});
    auto& current = Get<Albums::AlbumsCurrentRuntimeDataController>();
    UIStickersPacksByLevel* view = AddView();
    ASSERT_EQ(Counter(*view), "1/3");

    // An ordinary update is the window's to present.
    Albums::AlbumRuntimeData album = current.CurrentRuntimeData();
    album.PacksByWins = {0, 2, 2, false};
    // The second win is saved here, which is why the later Load can bring up 2/3.
    current.UpdateCurrentAlbumRuntimeData(album, true);
    EXPECT_EQ(Counter(*view), "1/3");

    // The saved album loaded again refreshes every view.
    current.Load();
    EXPECT_EQ(Counter(*view), "2/3");

    // An expired album hides them at the next refresh.
    current.SetExpiredState(true, true);
    // Setting the expired state does not touch the views by itself; the following Load does.
    EXPECT_TRUE(view->IsVisible());
    current.Load();
    EXPECT_FALSE(view->IsVisible());

    // A new album shows them again.
    album.IsExpired = false;
    // Progress goes back to zero so that 0/3 can come only from the new album and not from an
    // older refresh.
    album.PacksByWins = {0, 0, 0, false};
    current.SetCurrentAlbumRuntimeData(album, true);
    EXPECT_TRUE(view->IsVisible());
    EXPECT_EQ(Counter(*view), "0/3");
}

}  // namespace
}  // namespace albums_ui_testing
