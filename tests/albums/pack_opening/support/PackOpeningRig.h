// The pack opening over the album widgets' rig: the albums' pack queue and opening bound as the game
// binds them (pity roller included), the vibrations recorded, the pack opening's and the album
// screen's components registered, and the shipped presentation instantiated under the canvas beside
// the screen's sets grid, progress bar and stars-store button (built from the shipped album screen,
// whose own view is left out). The widget rig's content: sets "set_0".."set_3" of three stickers.
// Tests set the album and packs, then Build.
#pragma once

#include <string>
#include <vector>

#include "albums/core/data/AlbumRuntimeData.h"
#include "albums/core/packs/StickersIssueRewardsData.h"
#include "albums/pack_opening/cards/UIStickerPackOpenRewardData.h"
#include "albums/ui/support/AlbumsWidgetsRig.h"
#include "platform/async/Task.h"

namespace brevok::App::Albums::PackOpening {
class UICardsFactory;
class UIOpenNextWidget;
class UIStickerPackRewardCardItem;
class UIUnpackCardsPlayer;
}  // namespace brevok::App::Albums::PackOpening
namespace brevok::App::Albums::UI {
class UIAlbumProgressWidget;
class UIAlbumSetsCollectionWidget;
class UIOpenStarsStoreWidget;
}  // namespace brevok::App::Albums::UI

namespace pack_opening_testing {

namespace Albums = brevok::App::Albums;
namespace PackOpening = brevok::App::Albums::PackOpening;

// A pack of one row per rarity given (weight 1 each, amount 1, no pity) and rolls stickers.
[[nodiscard]] Albums::StickersPackGenData MakePack(std::string id, std::vector<Albums::EStickerRarity> rows,
                                                   int rolls);

// The frame time of the timing tests.
inline constexpr double FineDt = 0.005;

// A record of sticker j of set i of the widgets' rig content.
[[nodiscard]] PackOpening::UIStickerPackOpenRewardData Record(int set, int sticker,
                                                              Albums::EStickerRarity rarity, bool duplicate,
                                                              int stars = 0);

// How a flow task ended.
struct FlowOutcome {
    bool done = false;
    bool canceled = false;
    std::string error;
};
platform::Task<void> Watch(platform::Task<void> task, FlowOutcome& outcome);

class PackOpeningRig : public albums_ui_testing::AlbumsWidgetsRig {
protected:
    PackOpeningRig();
    ~PackOpeningRig() override;

    // Binds the packs, starts everything, queues packIds (saved) and builds the presentation and
    // the screen's widgets showing the current album.
    void BuildWith(const Albums::AlbumRuntimeData& album, std::vector<Albums::StickersPackGenData> packs,
                   std::vector<std::string> packIds);
    // Binds and starts the widgets' rig alone, for tests of single cards and players.
    void BuildBare();
    // A card from the shipped template under the canvas, set up with the haptics and the record.
    PackOpening::UIStickerPackRewardCardItem* MakeCard(
        const PackOpening::UIStickerPackOpenRewardData& record);
    [[nodiscard]] double Now() { return _stepper.Clock().Time(); }
    // Steps seconds of game time in frames of dt.
    void StepFine(double seconds, double dt = FineDt) { _stepper.StepSeconds(seconds, dt); }
    // The haptics played since Build, with the game time each fell at.
    struct Haptic {
        int id = 0;
        double time = 0.0;
    };
    std::vector<Haptic> haptics;
    // Starts the flow on a copy of the current album, as the album screen does.
    void StartFlow();

    // The node at path under the presentation's root; fails the test when missing.
    platform::GameObject& Node(std::string_view path);
    [[nodiscard]] bool IsShown(std::string_view path);
    // Clicks the button of the node at path (false when it is not shown or not interactable).
    bool Tap(std::string_view path);
    // Frames until predicate holds or maxSeconds pass; false on the timeout.
    template <class Predicate>
    bool StepUntil(Predicate&& predicate, double maxSeconds = 30.0) {
        for (double t = 0.0; t < maxSeconds; t += 1.0 / 60.0) {
            if (predicate()) {
                return true;
            }
            Frame();
        }
        return predicate();
    }
    // The cards the factory made and that are not destroyed, in child order of their parents.
    [[nodiscard]] std::vector<PackOpening::UIStickerPackRewardCardItem*> LiveCards();
    // The committed current album and pack queue.
    [[nodiscard]] Albums::AlbumRuntimeData SavedAlbum();
    [[nodiscard]] std::vector<std::string> SavedQueue();

    static constexpr std::string_view TapToUnpack = "presentation/unpack/view/tap_to_unpack";
    static constexpr std::string_view TapToContinue = "presentation/unpack/view/tap_to_continue";

    platform::GameObject* presentation = nullptr;
    PackOpening::UIOpenNextWidget* widget = nullptr;
    PackOpening::UIUnpackCardsPlayer* unpack = nullptr;
    platform::GameObject* screen = nullptr;
    Albums::UI::UIAlbumSetsCollectionWidget* sets = nullptr;
    Albums::UI::UIAlbumProgressWidget* progress = nullptr;
    Albums::UI::UIOpenStarsStoreWidget* starsStore = nullptr;
    // The album copy the running flow was given.
    Albums::AlbumRuntimeData flowAlbum;
    FlowOutcome outcome;
    platform::Task<void> flow;

private:
    bool _backActionWired = false;
};

}  // namespace pack_opening_testing
