// The pack opening's later stages over the album widgets' rig: the shipped stage templates, the
// album screen's parts they aim at (a sets collection widget, the album progress bar, a stars-store
// button with one receive effect) and reward cards made on the canvas. Time is stepped in short
// frames so the tests can say when something happened to within a few milliseconds.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "albums/core/data/AlbumRuntimeData.h"
#include "albums/pack_opening/cards/UIStickerPackRewardCardItem.h"
#include "albums/ui/support/AlbumsWidgetsRig.h"
#include "platform/async/Task.h"

namespace brevok::App::Albums::UI {
class UIAlbumProgressWidget;
class UIAlbumSetsCollectionWidget;
class UIOpenStarsStoreWidget;
}  // namespace brevok::App::Albums::UI

namespace brevok::App::Albums::PackOpening {
class UIConvertDuplicatesPlayer;
class UIUnlockedCardsPlayer;
}  // namespace brevok::App::Albums::PackOpening

namespace pack_opening_testing {

namespace Albums = brevok::App::Albums;
namespace PackOpening = brevok::App::Albums::PackOpening;

// A sound heard, with the scaled time since the rig's clock mark.
struct Heard {
    std::string key;
    double at = 0.0;
};

class PackOpeningStagesRig : public albums_ui_testing::AlbumsWidgetsRig {
protected:
    // Frame length of Run and RunUntil.
    static constexpr double Dt = 0.002;

    PackOpeningStagesRig();

    // Builds the rig and the screen's parts showing album.
    void BuildScreen(const Albums::AlbumRuntimeData& album);
    // A stage in a presentation node, hidden at once before it first woke, as the album screen does.
    [[nodiscard]] PackOpening::UIUnlockedCardsPlayer& MakeUnlockedStage();
    [[nodiscard]] PackOpening::UIConvertDuplicatesPlayer& MakeDuplicatesStage();
    // A card of the rig's config sticker stickerIndex of set setIndex, at worldPosition.
    PackOpening::UIStickerPackRewardCardItem* MakeCard(int setIndex, int stickerIndex,
                                                       glm::vec2 worldPosition, bool duplicate = false,
                                                       int stars = 0);

    // Scaled seconds since the last Mark.
    [[nodiscard]] double Now();
    void Mark();
    // Steps frames of Dt for at least seconds, noting every sound played meanwhile.
    void Run(double seconds);
    // Steps until done() holds (at most limit seconds); the time since Mark then, or -1.
    double RunUntil(const std::function<bool()>& done, double limit = 5.0);
    // Every sound of key heard since the last Mark, in order.
    [[nodiscard]] std::vector<double> HeardAt(const std::string& key) const;
    // The message of a task that has failed; empty for one that has not.
    [[nodiscard]] static std::string ErrorOf(const platform::Task<void>& task);

    Albums::UI::UIAlbumSetsCollectionWidget* sets = nullptr;
    Albums::UI::UIAlbumProgressWidget* progress = nullptr;
    Albums::UI::UIOpenStarsStoreWidget* starsButton = nullptr;
    std::vector<PackOpening::UIStickerPackRewardCardItem*> cards;

private:
    template <class Stage>
    Stage& MakeStage(std::string_view key);
    void Note();

    std::vector<Heard> _heard;
    std::size_t _soundsSeen = 0;
    double _mark = 0.0;
};

}  // namespace pack_opening_testing
