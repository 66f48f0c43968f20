// A sticker's rarity as a row of stars: the first config whose rarity matches gives the number of
// stars and a size per star index (its curve); the stars stand on one line with the middle star, or
// the middle pair, centred on 0 and starSpacing between neighbouring edges. Stars past the config's
// count, or a rarity without a config, are hidden (alpha 0); a count above the star nodes shows as
// many as there are nodes.
// Template fields: "stars" (nodes with a RectTransform and a CanvasGroup), "starSpacing", and one
// entry per config in the three lists "rarities" (EStickerRarity values), "starsCounts" and
// "starSizes" (the sizes at star index 0, 1, ... as text, "40,60,40"; the curve runs linearly
// between them and holds the last).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "albums/core/data/EStickerRarity.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Curve.h"

namespace platform {
class CanvasGroup;
class GameObject;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::App::Albums::UI {

class UIStickerRarityWidget final : public platform::Component {
public:
    struct RarityConfig {
        EStickerRarity Rarity = EStickerRarity::NONE;
        int StarsCount = 0;
        // Star index (as time) to star size.
        platform::Curve SizeAnimationCurve;
    };

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);

    // The x of each star's centre for stars of the given sizes: out[i] for sizes[i]; out must be as
    // long as sizes.
    static void ComputeStarPositions(std::span<const float> sizes, float starSpacing, std::span<float> out);

    void SetRarity(EStickerRarity rarity);
    void SetRarityConfigs(std::vector<RarityConfig> configs) { _rarityConfigs = std::move(configs); }
    void SetStarSpacing(float spacing) { _starSpacing = spacing; }

    [[nodiscard]] int ShownStarsCount() const { return _shownStars; }

protected:
    void Awake() override;

private:
    struct StarWidget {
        platform::Ref<platform::GameObject> _container;
        platform::Ref<platform::CanvasGroup> _canvasGroup;
    };

    std::vector<platform::Ref<platform::GameObject>> _starNodes;
    std::vector<int> _rarityValues;
    std::vector<int> _starsCounts;
    std::vector<std::string> _starSizes;
    std::vector<StarWidget> _stars;
    std::vector<RarityConfig> _rarityConfigs;
    float _starSpacing = 10.0f;
    // Scratch of SetRarity, kept so a refresh does not allocate.
    std::vector<float> _sizes;
    std::vector<float> _positions;
    int _shownStars = 0;
};

}  // namespace brevok::App::Albums::UI
