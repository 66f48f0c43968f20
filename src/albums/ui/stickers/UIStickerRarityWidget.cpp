/*
 * Reads rarity settings from parallel template lists and lays out a row of stars from them. Awake
 * pairs each star node with its canvas group and builds the configs; SetRarity then picks a
 * config, samples its curve once per star, computes the positions and applies both to the nodes.
 * Before Awake there are no stars to work on, so SetRarity shows none.
 */
#include "albums/ui/stickers/UIStickerRarityWidget.h"

#include <sstream>

#include "platform/core/Log.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"

namespace brevok::App::Albums::UI {
namespace {

// "40,60,40": a key per star index, linear between them.
bool TryParseSizes(const std::string& text, platform::Curve& curve) {
    // "40,60,40" becomes the keys (0, 40), (1, 60) and (2, 40). When a part fails to parse, the
    // keys read before it stay in the curve; text without any part also returns false.
    curve.Clear();
    std::stringstream stream(text);
    std::string part;
    int index = 0;
    while (std::getline(stream, part, ',')) {
        try {
            std::size_t used = 0;
            const float size = std::stof(part, &used);
            platform::Keyframe key;
            key.time = static_cast<float>(index++);
            key.value = size;
            curve.AddKey(key);
        } catch (const std::exception&) {
            return false;
        }
    }
    return index > 0;
}

}  // namespace

void UIStickerRarityWidget::Register(platform::ComponentRegistry& registry,
                                     platform::di::ComponentInjectors&) {
    registry.Register<UIStickerRarityWidget>("UIStickerRarityWidget")
        .Field("stars", &UIStickerRarityWidget::_starNodes)
        .Field("starSpacing", &UIStickerRarityWidget::_starSpacing)
        .Field("rarities", &UIStickerRarityWidget::_rarityValues)
        .Field("starsCounts", &UIStickerRarityWidget::_starsCounts)
        .Field("starSizes", &UIStickerRarityWidget::_starSizes);
}

void UIStickerRarityWidget::Awake() {
    _stars.clear();
    for (const auto& node : _starNodes) {
        platform::GameObject* object = node.Get();
        // A null node still gets an entry, so star indices keep matching the template's list.
        _stars.push_back(
            {node, platform::Ref<platform::CanvasGroup>(
                       object != nullptr ? object->GetComponent<platform::CanvasGroup>() : nullptr)});
    }
    // Configs given through SetRarityConfigs before Awake take precedence over the template lists.
    if (!_rarityValues.empty() && _rarityConfigs.empty()) {
        for (std::size_t i = 0; i < _rarityValues.size(); ++i) {
            RarityConfig config;
            config.Rarity = static_cast<EStickerRarity>(_rarityValues[i]);
            // The rarities list sets the number of configs; a missing count means 0 stars, and a
            // missing size text leaves the curve at its default without a warning.
            config.StarsCount = i < _starsCounts.size() ? _starsCounts[i] : 0;
            if (i < _starSizes.size() && !TryParseSizes(_starSizes[i], config.SizeAnimationCurve)) {
                platform::Log::Warning(
                    "UIStickerRarityWidget", "Awake",
                    GetGameObject().Path() + ": star sizes '" + _starSizes[i] + "' do not read");
            }
            _rarityConfigs.push_back(std::move(config));
        }
    }
    _sizes.reserve(_stars.size());
    _positions.reserve(_stars.size());
}

void UIStickerRarityWidget::ComputeStarPositions(std::span<const float> sizes, float starSpacing,
                                                 std::span<float> out) {
    const int n = static_cast<int>(sizes.size());
    if (n == 0) {
        return;
    }
    // Distance between the centres of stars k and k + 1: sizes 40 and 60 with spacing 10 give 20 +
    // 10 + 30 = 60.
    auto gap = [&](int k) { return sizes[k] / 2.0f + starSpacing + sizes[k + 1] / 2.0f; };
    const int m = n / 2;
    // Sizes 40, 60, 40 with spacing 10 put the middle star at 0 and the others at -60 and 60. For
    // an even row the middle gap is halved: sizes 40 and 60 stand at -30 and 30.
    if (n % 2 == 1) {
        out[m] = 0.0f;
    } else {
        out[m - 1] = -gap(m - 1) / 2.0f;
        out[m] = gap(m - 1) / 2.0f;
    }
    for (int i = m + 1; i < n; ++i) {
        out[i] = out[i - 1] + gap(i - 1);
    }
    // The first star left of those already placed; for one or two stars this is -1 and the loop
    // below does not run, so the index must be signed.
    const int firstLeft = n % 2 == 1 ? m - 1 : m - 2;
    for (int i = firstLeft; i >= 0; --i) {
        out[i] = out[i + 1] - gap(i);
    }
}

void UIStickerRarityWidget::SetRarity(EStickerRarity rarity) {
    const RarityConfig* config = nullptr;
    for (const RarityConfig& candidate : _rarityConfigs) {
        if (candidate.Rarity == rarity) {
            config = &candidate;
            break;
        }
    }
    const int wanted = config != nullptr ? config->StarsCount : 0;
    // A count of 5 with 3 nodes gives 3, and a negative count gives 0. Without a config this is 0
    // too, which keeps the loop below from using the null pointer.
    const int shown = std::max(0, std::min(wanted, static_cast<int>(_stars.size())));
    _sizes.clear();
    for (int k = 0; k < shown; ++k) {
        _sizes.push_back(config->SizeAnimationCurve.Evaluate(static_cast<float>(k)));
    }
    // ComputeStarPositions writes by index and does not resize, so the output must have its full
    // length first.
    _positions.assign(_sizes.size(), 0.0f);
    ComputeStarPositions(_sizes, _starSpacing, _positions);
    for (std::size_t i = 0; i < _stars.size(); ++i) {
        StarWidget& star = _stars[i];
        const bool on = static_cast<int>(i) < shown;
        if (on) {
            if (platform::GameObject* object = star._container.Get()) {
                platform::RectTransform& rect = platform::RectTransform::Of(*object);
                rect.SetSizeDelta(glm::vec2(_sizes[i]));
                rect.SetAnchoredPosition(glm::vec2(_positions[i], 0.0f));
            }
        }
        // Hidden stars keep their last size and position; only their alpha changes.
        if (platform::CanvasGroup* group = star._canvasGroup.Get()) {
            group->SetAlpha(on ? 1.0f : 0.0f);
        }
    }
    _shownStars = shown;
}

}  // namespace brevok::App::Albums::UI
