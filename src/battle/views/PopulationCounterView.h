// The number in the middle of a building and its fill bar towards the limit. The text is written
// only when the count changes; the number shows only when the modifier's flag and the visibility
// rule both allow it, and otherwise fades out under the fog (its own fog view when one is given, else
// a plain placeholder). Main thread only.
#pragma once

#include <memory>
#include <string>

#include "battle/views/IPopulationFogView.h"
#include "platform/core/Event.h"
#include "platform/tween/Tween.h"

namespace platform {
class TweenManager;
}

namespace brevok::Gameplays {

class Building;
class IPopulationVisibilityRule;

class PopulationCounterView final {
public:
    // fog: the fog drawn while the number is hidden; null for the plain placeholder.
    PopulationCounterView(platform::TweenManager& tweens, const IPopulationVisibilityRule* visibility,
                          float fadeDuration = 0.2f, bool showMaxValue = true,
                          std::unique_ptr<IPopulationFogView> fog = nullptr);
    ~PopulationCounterView();
    PopulationCounterView(const PopulationCounterView&) = delete;
    PopulationCounterView& operator=(const PopulationCounterView&) = delete;

    void Start(Building& building);
    void Detach();
    // Forgets the building without touching it (it may be gone already).
    void Abandon() { _building = nullptr; }
    void SetVisibleByModifier(bool isVisible);

    [[nodiscard]] const std::string& Text() const { return _text; }
    // 0..1 towards the limit; keeps its last value below the limit once full.
    [[nodiscard]] float Fill() const { return _fill; }
    [[nodiscard]] float TextAlpha() const { return _textAlpha; }
    [[nodiscard]] bool IsContainerShown() const { return _isBuildingActive; }
    [[nodiscard]] bool IsFogPlaceholderShown() const;
    // How opaque the fog over the number is drawn (0 when it is not shown).
    [[nodiscard]] float FogAlpha() const;
    // The counter's fog; null when it draws the plain placeholder.
    [[nodiscard]] const IPopulationFogView* FogView() const { return _fogOfWarPopulationView.get(); }

private:
    void Write(int amount);
    void ApplyModifierVisibility(bool animated);
    [[nodiscard]] bool IsVisible() const;

    platform::TweenManager& _tweens;
    const IPopulationVisibilityRule* _visibility = nullptr;
    float _fadeDuration = 0.2f;
    bool _showMaxValue = true;
    Building* _building = nullptr;
    std::string _text;
    float _fill = 0.0f;
    float _textAlpha = 1.0f;
    bool _isBuildingActive = true;
    bool _isVisibleByModifier = true;
    std::unique_ptr<IPopulationFogView> _fogOfWarPopulationView;
    platform::Tween _populationTextFadeTween;
    platform::SubscriptionId _populationSubscription = 0;
    platform::SubscriptionId _activeSubscription = 0;
    platform::SubscriptionId _modifierSubscription = 0;
};

}  // namespace brevok::Gameplays
