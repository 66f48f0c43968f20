/*
 * Generates a valid album from the rig's configuration, spoils one id or list per case and asks
 * the validator whether the album may still be used.
 */
#include "albums/core/data/AlbumRuntimeDataValidator.h"

#include <functional>

#include <gtest/gtest.h>

#include "albums/core/config/AlbumsConfigProvider.h"
#include "albums/core/data/AlbumRuntimeData.h"
#include "albums/core/generation/StickersSetsGenerator.h"
#include "albums/core/support/AlbumsCoreRig.h"

namespace {

using namespace albums_testing;
using namespace brevok::App::Albums;

TEST(AlbumRuntimeDataValidator, RefusesAnAlbumOnceAnyIdItUsesLeavesTheConfiguration) {
    struct Case {
        const char* name;
        // Takes the album by reference and edits it in place; the empty lambda is the control case
        // that must be accepted.
        std::function<void(AlbumRuntimeData&)> change;
        bool accepted;
    };
    // Each case removes one link to the configuration. The last one leaves the remaining ids
    // intact, so its refusal rests on the record itself being invalid without stickers.
    const std::vector<Case> cases = {
        {"as generated", [](AlbumRuntimeData&) {}, true},
        {"album row gone", [](AlbumRuntimeData& a) { a.GenId = "album_0"; }, false},
        {"set row gone", [](AlbumRuntimeData& a) { a.StickersSets()[1].GenId = "99"; }, false},
        {"set config gone", [](AlbumRuntimeData& a) { a.StickersSets()[2].SetId = "set_old"; }, false},
        {"sticker config gone", [](AlbumRuntimeData& a) { a.StickersSets()[3].Stickers()[0].Id = "set_x_0"; },
         false},
        {"invalid record", [](AlbumRuntimeData& a) { a.StickersSets()[0].Stickers().clear(); }, false},
    };
    AlbumsCoreRig rig;
    rig.Start();
    const auto& config = rig.Get<AlbumsConfigProvider>();
    const AlbumRuntimeDataValidator validator(config);
    for (const Case& c : cases) {
        // A new album is generated for each case so that one edit cannot carry over into the next.
        // The cases index up to set 3, so at least four sets are needed.
        AlbumRuntimeData album("album_1", 1, {}, rig.Get<StickersSetsGenerator>().CreateRuntimeData(1, 4), {},
                               "", false, false, false);
        c.change(album);

        EXPECT_EQ(validator.ValidateRuntimeData(album), c.accepted) << c.name;
    }
}

}  // namespace
