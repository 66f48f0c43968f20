// One sticker pack of 10 cards through the whole pack-opening presentation of the album screen, at
// dt 0.0166 with the two taps made as soon as their areas show: the closed pack, the deal into the
// grid, the flips (rare shakes included), the duplicates turning into star badges, and the finale
// where the badges fly into the stars store while the new stickers fly into their set cards. Each
// iteration plays one pack on the shipped templates over a 4 x 3 album put back as it was before
// (outside the measure), after three packs have warmed the pools. Reported per pack, from the frame
// after the cards were made to the end: frames, allocations per frame, frames that allocate at all,
// the most one frame allocates, and the allocations of the deal's and the flips' frames alone (the
// frames after a stage's first card has started and before its last has ended). The pack opening's
// own code allocates nothing in those (UIUnpackCardsPlayerTests asserts it); what shows there comes
// from the platform growing a pooled shake's path or the draw queue's buffers the first time they
// need more room. The other frames allocate where a stage or a card's step begins.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "albums/core/data/AlbumsCurrentRuntimeDataController.h"
#include "albums/core/packs/AlbumsStickerPackQueueStorage.h"
#include "albums/pack_opening/cards/UIStickerPackRewardCardItem.h"
#include "albums/pack_opening/support/PackOpeningRig.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/View.h"
#include "support/HeapAllocations.h"

namespace {

namespace Albums = brevok::App::Albums;
using Albums::EStickerRarity;
using brevok::App::Albums::PackOpening::UIStickerPackRewardCardItem;

constexpr double Dt = 0.0166;
constexpr int WarmUpPacks = 3;

struct PackResult {
    std::size_t frames = 0;
    std::size_t allocations = 0;
    std::size_t framesWithAllocations = 0;
    std::size_t worstFrame = 0;
    std::size_t dealAndFlipAllocations = 0;
    bool finished = false;
};

class PresentationBench final : public pack_opening_testing::PackOpeningRig {
public:
    PresentationBench() {
        platform::Log::SetQuiet(true);
        // Common stickers with one rare per set: ten rolls give new stickers, duplicates and rares.
        initial = albums_ui_testing::MakeAlbum(4, 3, {1, 1});
        for (auto& set : initial.StickersSets()) {
            set.Stickers()[2].Rarity = EStickerRarity::RARE;
        }
        BuildWith(
            initial,
            {pack_opening_testing::MakePack("bench", {EStickerRarity::COMMON, EStickerRarity::RARE}, 10)},
            {});
        // The recording test sounds and haptics keep lists; the game's facades do not.
        audio.Dispose();
        haptics.reserve(1 << 16);
        _rig->haptics.played.reserve(1 << 16);
    }
    void TestBody() override {}

    PackResult PlayOne() {
        Reset();
        Get<Albums::AlbumsStickerPackQueueStorage>().Add("bench", true, false);
        StartFlow();
        PackResult result;
        const std::vector<UIStickerPackRewardCardItem*> cards = LiveCards();
        std::vector<glm::vec2> stacked;
        for (UIStickerPackRewardCardItem* card : cards) {
            stacked.push_back(card->GetTransform().LocalPosition());
        }
        bool unpacked = false;
        bool continued = false;
        for (int frame = 0; frame < 3000 && !outcome.done; ++frame) {
            if (!unpacked && IsShown(TapToUnpack)) {
                unpacked = Tap(TapToUnpack);
            }
            if (!continued && IsShown(TapToContinue)) {
                continued = Tap(TapToContinue);
            }
            // The deal runs from the first card off the stack to the last one's landing, the flips
            // from the first card face up to the last one.
            const bool inDealOrFlips = !cards.empty() && unpacked && !continued &&
                                       cards.back()->GetTransform().LocalPosition() != stacked.back() &&
                                       !cards.front()->IsFrontSideShown() &&
                                       (cards.front()->GetTransform().LocalPosition() == stacked.front() ||
                                        cards.back()->IsFrontSideShown());
            const std::size_t before = bench_support::HeapAllocations();
            _stepper.Step(1, Dt);
            const std::size_t made = bench_support::HeapAllocations() - before;
            ++result.frames;
            result.allocations += made;
            result.framesWithAllocations += made > 0 ? 1 : 0;
            result.worstFrame = std::max(result.worstFrame, made);
            result.dealAndFlipAllocations += inDealOrFlips ? made : 0;
        }
        result.finished = outcome.done && outcome.error.empty() && !outcome.canceled;
        return result;
    }

private:
    // The album as it was, shown again by the screen (its show refreshes it).
    void Reset() {
        SetCurrentAlbum(initial.DeepCopy());
        auto* view = screen->GetComponent<platform::View>();
        view->Hide(true);
        view->Show(true);
        _stepper.Step(2, Dt);
    }

    Albums::AlbumRuntimeData initial;
};

void BM_AlbumsPackOpeningPresentation(benchmark::State& state) {
    PresentationBench bench;
    for (int i = 0; i < WarmUpPacks; ++i) {
        if (!bench.PlayOne().finished) {
            state.SkipWithError("a warm-up pack did not play through");
            return;
        }
    }
    PackResult total;
    for (auto _ : state) {
        const PackResult pack = bench.PlayOne();
        if (!pack.finished) {
            state.SkipWithError("the pack did not play through");
            return;
        }
        total.frames += pack.frames;
        total.allocations += pack.allocations;
        total.framesWithAllocations += pack.framesWithAllocations;
        total.worstFrame = std::max(total.worstFrame, pack.worstFrame);
        total.dealAndFlipAllocations += pack.dealAndFlipAllocations;
    }
    const auto perPack = [](std::size_t value) {
        return benchmark::Counter(static_cast<double>(value), benchmark::Counter::kAvgIterations);
    };
    state.counters["frames"] = perPack(total.frames);
    state.counters["allocationsPerFrame"] =
        total.frames > 0 ? static_cast<double>(total.allocations) / static_cast<double>(total.frames) : 0.0;
    state.counters["framesWithAllocations"] = perPack(total.framesWithAllocations);
    state.counters["worstFrameAllocations"] = static_cast<double>(total.worstFrame);
    state.counters["dealAndFlipAllocations"] = perPack(total.dealAndFlipAllocations);
    if (!bench_support::HeapAllocationsCounted()) {
        state.SkipWithError("heap allocations are not counted in this build");
    }
}
BENCHMARK(BM_AlbumsPackOpeningPresentation)->Unit(benchmark::kMillisecond);

}  // namespace
