/*
 * Instantiates nine album UI templates under one canvas and expects that neither building them nor
 * their first two frames logs a warning.
 */
#include <gtest/gtest.h>

#include "albums/ui/support/AlbumsWidgetsRig.h"
#include "support/LogCapture.h"

namespace albums_ui_testing {
namespace {

class AlbumWidgetTemplatesTest : public AlbumsWidgetsRig {};

TEST_F(AlbumWidgetTemplatesTest, TheShippedTemplatesBuildWithoutAWarning) {
    Build();
    // Capturing starts after Build, so warnings from setting up the rig itself are not counted.
    testing_support::LogCapture log;

    for (const char* key :
         {"ui/albums/sticker_card_slot", "ui/albums/sticker_preview_popup", "ui/albums/stars_store_popup",
          "ui/albums/pack_collect_popup", "ui/albums/open_packs_button", "ui/albums/progress_bar",
          "ui/albums/rewards_row", "ui/albums/reward_item", "ui/albums/skin_reward_item"}) {
        EXPECT_NE(_ui.Instantiate(key, _canvas.GetGameObject(), &Container()), nullptr) << key;
    }
    // Two frames let the new widgets run their first updates while the log is still being
    // captured.
    Frame(2);

    EXPECT_TRUE(log.Warnings().empty()) << testing::PrintToString(log.Warnings());
}

}  // namespace
}  // namespace albums_ui_testing
