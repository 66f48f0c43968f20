// The pity roller and the menu effects draw from generators of the app's shared stream: a run seed
// replays every drop, confetti piece and flying sprite, and another seed draws differently.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/random/RandomExtensions.h"
#include "app/random/RunSeed.h"
#include "economy/rewards/ui/UIConfettiBurst.h"
#include "menu/MenuUiFixture.h"
#include "menu/ui_kit/fx/UIMovableSpritesFx.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "skins/boosters/PityTimerProvider.h"

namespace brevok::Menu {
namespace {

// Compares what separate runs draw after a run seed is applied. DrawWith seeds the app's shared
// stream, builds a pity provider, a confetti burst and a sprite effect in a fixed order, and
// copies what they drew into a Draws value. The test calls it with equal and different seeds and
// compares the values. Since the runs share one scene, DrawWith destroys its two layers before it
// returns.
struct Draws {
    std::vector<std::string> drops;
    // Rotation and centre of every confetti piece, then the centre of every flying sprite.
    std::vector<float> pieces;
    std::vector<float> sprites;

    // Floats compare exactly, without a tolerance, so a replay must repeat the same arithmetic and
    // not merely land close.
    friend bool operator==(const Draws&, const Draws&) = default;
};

class RunSeedReplayTest : public menu_tests::MenuUiFixture {
protected:
    // What one run with the seed draws, each source built the way the game builds it.
    Draws DrawWith(std::uint64_t seed) {
        // The seed goes in before any source is built, because the sources take their generators
        // from the shared stream.
        app::RunSeed::Apply(seed);
        Draws draws;

        // A new store for each run: pity counters left by the previous run would change the drops
        // even with the same seed.
        platform::InMemorySettingsStore store;
        Boosters::PityStatesPrefsStorage storage(store);
        Boosters::PityOpenContextFactory factory(storage);
        Boosters::PityDropListBuilder builder;
        Boosters::PityTimerProvider provider(factory, builder, storage);
        const Boosters::PityOpenRequest request{"booster", 4, {{"a", 50, 0}, {"b", 30, 0}, {"c", 20, 5}}};
        // Three opens of 4 drops each give the 12 ids the test expects.
        for (int open = 0; open < 3; ++open) {
            for (std::string& id : provider.Open(request)) {
                draws.drops.push_back(std::move(id));
            }
        }

        platform::GameObject& confettiLayer = _scene.CreateObject("Confetti", &_canvas.GetGameObject());
        platform::RectTransform::Of(confettiLayer).SetSizeDelta({1080.0f, 1920.0f});
        // Kept inactive until Construct has handed over the tweens, so the burst is not activated
        // without them.
        confettiLayer.SetActive(false);
        confettiLayer.AddComponent<project::Rewards::UIConfettiBurst>().Construct(_tweens);
        confettiLayer.SetActive(true);
        platform::GameObject& fxObject = _scene.CreateObject("Fx", &_canvas.GetGameObject());
        auto& fx = fxObject.AddComponent<UIMovableSpritesFx>();
        fx.Setup(_stepper.Clock(), {72.0f, 72.0f}, app::RandomExtensions::CreateGenerator());
        fx.ShowBurst({0.0f, 0.0f}, {300.0f, 600.0f}, 6, "images/ui/coin.png");
        // Positions are read in mid-flight, so they depend on the drawn paths and not just on the
        // common start.
        Frame(12);

        for (int i = 0; i < confettiLayer.ChildCount(); ++i) {
            platform::GameObject& piece = *confettiLayer.GetChild(i);
            const glm::vec2 centre = platform::RectTransform::Of(piece).WorldRect().Center();
            draws.pieces.insert(draws.pieces.end(),
                                {piece.GetTransform().LocalRotation(), centre.x, centre.y});
        }
        for (int i = 0; i < fxObject.ChildCount(); ++i) {
            const glm::vec2 centre = platform::RectTransform::Of(*fxObject.GetChild(i)).WorldRect().Center();
            draws.sprites.insert(draws.sprites.end(), {centre.x, centre.y});
        }
        // The next run creates layers on the same canvas, so this run's must be gone first.
        platform::DestroyImmediate(confettiLayer);
        platform::DestroyImmediate(fxObject);
        return draws;
    }
};

TEST_F(RunSeedReplayTest, TheSameSeedDrawsTheSameDropsConfettiAndSprites) {
    const Draws first = DrawWith(41);
    const Draws second = DrawWith(41);
    const Draws other = DrawWith(42);

    // Exact sizes keep two empty results from passing as equal: 36 pieces with 3 floats make 108,
    // 6 sprites with 2 make 12.
    ASSERT_EQ(first.drops.size(), 12u);
    ASSERT_EQ(first.pieces.size(), 36u * 3u);
    ASSERT_EQ(first.sprites.size(), 6u * 2u);
    EXPECT_EQ(first, second);
    // Compared list by list, since the whole structs would already differ if a single source
    // followed the seed.
    EXPECT_NE(first.drops, other.drops);
    EXPECT_NE(first.pieces, other.pieces);
    EXPECT_NE(first.sprites, other.sprites);
}

}  // namespace
}  // namespace brevok::Menu
